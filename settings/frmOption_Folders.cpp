// Page 0: the folders of the fare data and of the announcement data.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "platform/runtime/Services.h"
#include "reslib/FolderDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::indexedName;
using platform::nameControl;
using platform::place;

void frmOption::buildFoldersPage()
{
    QWidget* page = Frame1[0];
    // One row of the page: label position and width, text box, "..." button, then the button that
    // opens the folder. Sizes not listed here are the same for both rows.
    struct Row {
        const char* label;
        int lx, ly, lw;
        int tx, ty;
        int bx, by;
        const char* openCaption;
        int ox, oy;
    };
    // Row 0 is the fare data and row 1 the announcement data; the same index runs through Label3,
    // Text2, Command3 and Command10, and is what the click handlers receive.
    const Row rows[2] = {
        {"運賃データ(*.hy3)のあるフォルダー：", 18, 33, 190, 31, 53, 476, 52, "上記運賃データの場所をエクスプローラで開く", 33, 80},
        {"放送用データ(*****Tp.csv)のあるフォルダー：", 19, 125, 251, 32, 142, 477, 141, "上記放送用データの場所をエクスプローラで開く", 35, 169},
    };
    for (int i = 0; i < 2; ++i) {
        const Row& r = rows[i];
        const auto k = static_cast<size_t>(i);
        Label3[k] = platform::makeControl<QLabel>(page, indexedName("Label3", i), QString::fromUtf8(r.label), {r.lx, r.ly, r.lw, 20}, QString::fromUtf8(r.label));

        Text2[k] = platform::makeControl<QLineEdit>(page, indexedName("Text2", i), QString::fromUtf8(r.label), {r.tx, r.ty, 443, 21});

        Command3[k] = platform::makeControl<QPushButton>(page, indexedName("Command3", i), QStringLiteral("..."), {r.bx, r.by, 49, 24}, QStringLiteral("..."));
        // Keeps Enter in a text box from pressing this button and opening the folder chooser.
        Command3[k]->setAutoDefault(false);
        connect(Command3[k], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });

        Command10[k] = platform::makeControl<QPushButton>(page, indexedName("Command10", i), QString::fromUtf8(r.openCaption), {r.ox, r.oy, 295, 26}, QString::fromUtf8(r.openCaption));
        Command10[k]->setAutoDefault(false);
        connect(Command10[k], &QPushButton::clicked, this, [this, i] { Command10_Click(i); });
    }
}

// The chooser is always opened without a starting folder, whatever the caller passes;
// Command3_Click passes an empty string.
std::string frmOption::GetPathString(const std::string& /*strDefPath*/)
{
    return reslib::Vemo3FolderDlg(this, "フォルダーを選択してください");
}

void frmOption::Command3_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    const std::string path = GetPathString("");
    // An empty result counts as no choice and leaves the folder already in the box.
    if (!path.empty())
        Text2[static_cast<size_t>(index)]->setText(QString::fromStdString(path));
}

void frmOption::Command10_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    // Takes the box's text as it stands at the click, so a folder typed by hand is opened just
    // like a chosen one, before OK is pressed.
    platform::shellService().openFolder(Text2[static_cast<size_t>(index)]->text().toStdString());
}
