// The backlight switch OFF / ON1 / ON2: each state's panel picture and ticket-number label
// colour, as the options dialog sets them.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "panel/BacklightError.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/QtPicture.h"
#include "platform/runtime/Services.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <new>

namespace {
// The "ユーザーパネル" option of each state's image frame on the options dialog.
constexpr size_t kUserPanelOption[3] = {6, 2, 5};
} // namespace

void frmCtl::connectBacklight()
{
    for (int i = 0; i < 3; ++i)
        connect(Option4[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Option4_Click(i); });
}

int16_t frmCtl::SelectedBacklight() const
{
    if (Option4[0]->isChecked())
        return 0;
    return Option4[1]->isChecked() ? 1 : 2;
}

void frmCtl::Option4_Click(int state)
{
    uint32_t colour = 0; // black for a state that does not exist
    if (state >= 0 && state <= 2) {
        const auto s = static_cast<size_t>(state);
        frmOption& opt = app_.option();
        Form1& board = app_.form1();
        int failure = 0;
        try {
            colour = opt.Command5[s]->colour();
            if (opt.Option3[1]->isChecked() && opt.Option3[kUserPanelOption[s]]->isChecked()) {
                // A user picture that is not there leaves the picture shown before, silently.
                const std::string path = opt.txtSelectPanel[s]->text().toStdString();
                if (mdlQ_Tape::FileExists(path))
                    board.setPicture(platform::toImage(platform::LoadPicture(path)));
            } else {
                board.setPicture(board.imgRes[s]);
            }
        } catch (const platform::AppError& e) {
            failure = e.number();
        } catch (const std::bad_alloc&) {
            failure = platform::err::OutOfMemory;
        }
        if (failure != 0)
            platform::msgBox(backlightErrorText(failure), "エラー", platform::MsgIcon::Critical);
    }
    // The labels take the state's colour whatever became of the picture.
    Form1& board = app_.form1();
    for (QLabel* l : board.SeiriLabels())
        platform::setForeColor(l, colour);
}
