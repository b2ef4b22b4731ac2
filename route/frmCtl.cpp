#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Regions.h"
#include "sound/mdlQ_Tape.h"

#include <QCloseEvent>
#include <QPushButton>

using platform::nameControl;
using platform::place;

frmCtl::frmCtl(AppWindows& app)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app)
{
    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(kWidth, kHeight);
    platform::setBackColor(this, 0x000000);
    setFont(platform::uiFont(platform::kPGothic, 9));

    buildListPanel();
    // Ends by raising Frame1[0], so the list panel has to exist already.
    buildKeypadPanel();

    buildStepControls();
    connectTape();
    buildSideControls();
    // Connects the Option4 buttons, which are null until buildSideControls has run.
    connectBacklight();
    buildPreview();
}

frmCtl::~frmCtl() = default;

void frmCtl::Show()
{
    if (!loaded_) {
        // Set before the load handler, so a nested Show could not load twice.
        loaded_ = true;
        Form_Load();
    }
    show();
}

void frmCtl::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel)
        e->ignore();
    else
        e->accept();
}

void frmCtl::Form_Load()
{
    app_.form1().setWindowTitle(QStringLiteral("Tovanel - 型番:") + QString::fromStdString(AppWindows::title()));
    for (QPushButton* key : CommandButton1)
        platform::applyWindowRegion(key, platform::roundRectRegion(2, 2, 28, 25, 2, 2));
    mdlQ_Tape::InitSpeechEngine(app_);
}
