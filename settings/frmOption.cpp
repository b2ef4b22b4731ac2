#include "settings/frmOption.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPushButton>

using platform::indexedName;
using platform::nameControl;
using platform::place;

namespace {
const char* const kPageSelectors[6] = {"運賃データと　放送用データ", "パネルと整理券番号表示", "デジタル部品と情報用数字",
                                       "停名の設定", "サウンド", "　　整理券　　　プレビュー"};
const char* const kPageCaptions[6] = {"運賃データと放送用データ", "パネルと整理券番号表示", "デジタル部品と情報用数字",
                                      "停名の設定", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
                                      "整理券プレビュー"};
} // namespace

frmOption::frmOption(AppWindows& app)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    platform::setBackColor(this, 0xC0C0C0);
    setFont(platform::uiFont(platform::kPGothic, 9));

    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        const QString caption = QString::fromUtf8(kPageSelectors[i]);
        auto* b = new platform::WrapButton(caption, this);
        nameControl(b, indexedName("Option1", i), caption.simplified());
        place(b, 6, i == 0 ? 3 : 4 + 56 * i, 83, 56);
        b->setCheckable(true);
        pageGroup_->addButton(b, i);
        connect(b, &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[static_cast<size_t>(i)] = b;

        auto* page = new platform::Frame(this, QString::fromUtf8(kPageCaptions[i]));
        nameControl(page, indexedName("Frame1", i), QString::fromUtf8(kPageCaptions[i]));
        place(page, 97, 5, 533, 333);
        platform::setBackColor(page, 0xC0C0C0);
        Frame1[static_cast<size_t>(i)] = page;
    }

    Command4 = new QPushButton(QStringLiteral("OK"), this);
    nameControl(Command4, QStringLiteral("Command4"), QStringLiteral("OK"));
    place(Command4, 533, 343, 92, 25);
    Command4->setDefault(false);
    Command4->setAutoDefault(false);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    buildFoldersPage();

    Option1[0]->setChecked(true);
    Frame1[0]->raise();
}

frmOption::~frmOption() = default;

void frmOption::Form_Load() {}

void frmOption::ShowModal() { exec(); }

void frmOption::Option1_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    Option1[static_cast<size_t>(index)]->setChecked(true);
    Frame1[static_cast<size_t>(index)]->raise();
}

void frmOption::Command4_Click()
{
    accept();
}

void frmOption::reject()
{
    // There is no cancel: Escape does not close the dialog, only OK does.
}

void frmOption::closeEvent(QCloseEvent* e)
{
    e->ignore();
}
