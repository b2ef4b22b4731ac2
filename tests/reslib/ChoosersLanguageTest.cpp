// Every dialog of the companion library reads Japanese, Qt's own choosers and standard buttons
// included, whatever the locale the program runs in or was started in.
#include "reslib/ColorDialog.h"
#include "reslib/DateDialog.h"
#include "reslib/FileDialog.h"
#include "reslib/FolderDialog.h"
#include "reslib/FormatDialog.h"
#include "reslib/VersionBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The captions of the dialog's buttons and labels and its title that hold an English word
// (two Latin letters or more; "OK" and the colour notation "HTML" are Japanese usage too).
QStringList englishCaptions(QWidget* dlg)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList texts{dlg->windowTitle()};
    for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
        texts << b->text();
    for (QLabel* l : dlg->findChildren<QLabel*>())
        texts << l->text();
    QStringList english;
    for (QString t : texts) {
        t.remove(QStringLiteral("OK")).remove(QStringLiteral("HTML"));
        if (t.contains(word))
            english << t;
    }
    return english;
}

// The locale widgets take by default, for the object's lifetime.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale before_; // the default in force
};

TEST(ChooserLanguage, EveryChooserAndStandardButtonReadsJapanese)
{
    using namespace std::string_literals;
    const DefaultLocale inEnglish(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"folder", [] { reslib::Vemo3FolderDlg(nullptr, "フォルダーを選択してください"); }},
        {"file", [] { reslib::Vemo3FileDlg(nullptr, 0, "Waveサウンド(*.wav)\0*.wav\0\0"s, "", "サウンドの選択"); }},
        {"colour", [] {
             uint32_t colour = 0;
             reslib::CustColorBlock block{};
             reslib::Vemo3ChooseColor(nullptr, colour, block);
         }},
        {"date", [] {
             reslib::DateRecord date{};
             reslib::Call_dlg111(nullptr, date);
         }},
        {"format", [] {
             int16_t zero = 0, shift = 0, fill = 0;
             reslib::Call_dlg100(nullptr, 4, zero, shift, fill);
         }},
        {"version", [] { reslib::Call_dlg110(nullptr, 1, "機種：型番\r\n"); }},
    };
    for (const Case& c : cases) {
        QStringList english{QStringLiteral("(no dialog)")};
        QTimer::singleShot(0, [&english] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            english = englishCaptions(dlg);
            dlg->reject();
        });
        c.open();
        EXPECT_TRUE(english.isEmpty()) << c.name << ": " << english.join(QStringLiteral(" | ")).toStdString();
    }
}

// The locale of a program is the one it was started in: the same test, run in a program started
// with an English locale, must find the same Japanese texts.
TEST(ChooserLanguage, AProgramStartedInAnEnglishLocaleReadsJapaneseToo)
{
    const QString test = QStringLiteral("ChooserLanguage.EveryChooserAndStandardButtonReadsJapanese");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.insert(QString::fromLatin1(name), QStringLiteral("en_US.UTF-8"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[       OK ] " + test.toStdString()), std::string::npos) << output;
}

} // namespace
