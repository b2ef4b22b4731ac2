#pragma once
// The control panel offscreen with a speech engine double: a route of ten stops, its
// announcement file written for the test, sound files the options can choose.
#include "sound/mdlQ_Tape.h"
#include "tests/route/BoardFixture.h"
#include "tests/support/FakeSpeechEngine.h"

#include <QLineEdit>
#include <QRadioButton>

namespace testing_support {

class TapeTest : public BoardTest {
protected:
    TapeTest()
    {
        opt().Text2[1]->setText(QString::fromStdString(dir.path()));
        for (const char* name : {"always.wav", "f1.wav", "f2.wav", "f3.wav", "step.wav"})
            dir.write(name, "any bytes");
        setSoundBox(4, "f1.wav");
        setSoundBox(5, "f2.wav");
        setSoundBox(6, "f3.wav");
        setSoundBox(7, "step.wav");
    }
    ~TapeTest() override { mdlQ_Tape::ReleaseSpeechEngine(); }

    void start() { ctl().Form_Load(); }
    void setSoundBox(int box, const std::string& name)
    {
        opt().txtSelectSound[static_cast<size_t>(box)]->setText(QString::fromStdString(dir.file(name)));
    }
    /// Writes "<route>tp.csv" and sets the route (ten stops) at the section.
    void setRouteWithTape(const std::string& tapeFile, int section = 1, const std::string& route = "12")
    {
        dir.write(std::to_string(std::stoi(route)) + "tp.csv", tapeFile);
        setRoute(route, section, fareRoute(10));
    }
    /// What was heard since the last look: "speak <text>" and "<channel> <file>[ wait]" lines.
    std::vector<std::string> heard()
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < mixer.calls.size(); ++i) {
            const std::string& c = mixer.calls[i];
            if (c.rfind("speech speak ", 0) == 0) {
                out.push_back(c.substr(7));
            } else if (c.rfind("open TVN-30", 0) == 0) {
                const std::string channel = c.substr(11, 2);
                const std::string file = c.substr(c.rfind('/') + 1, c.rfind(' ') - c.rfind('/') - 1);
                const bool wait = i + 1 < mixer.calls.size() && mixer.calls[i + 1] == "play TVN-30" + channel + " wait";
                out.push_back(channel + " " + file + (wait ? " wait" : ""));
            }
        }
        mixer.calls.clear();
        return out;
    }
    void press(const std::string& buttons)
    {
        for (char b : buttons)
            b == 'N' ? ctl().cmdTapeNext->click() : ctl().cmdTapeBack->click();
    }

    FakeSpeech speech{mixer.calls};
};

} // namespace testing_support
