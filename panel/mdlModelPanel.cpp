/*
 * Applies a caption plan and the start-up settings to the board form and the options dialog.
 * SeirikenNumSet obtains the plan from seirikenLabels and has applyLabels write it to the labels;
 * an AppError or a failed allocation on that path ends in one message box. The other two functions
 * write straight to their controls and catch nothing.
 */
#include "panel/mdlModelPanel.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "panel/SeirikenLabels.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/runtime/Services.h"
#include "platform/qt/VbColor.h"
#include "settings/frmOption.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <new>

namespace mdlModelPanel {
namespace {

// What VB-style code reports for a control that is not there.
constexpr int kObjectNotSet = 91;
const char* const kObjectNotSetText = "オブジェクト変数または With ブロック変数が設定されていません。";

// Turns a null label into AppError 91, so that SeirikenNumSet can show a box instead of null being
// dereferenced.
QLabel* present(QLabel* label)
{
    if (!label)
        throw platform::AppError(kObjectNotSet, kObjectNotSetText);
    return label;
}

void applyLabels(Form1& board, const SeirikenLabels& plan)
{
    const auto labels = board.SeiriLabels();
    // Label 1 is checked before anything is written: if it is absent, no face or caption has
    // changed yet.
    QLabel* first = present(labels[0]);
    QFont font = first->font();
    font.setFamilies({plan.label1Face == LabelFace::Digits ? platform::kLabelDigits : platform::kPGothic});
    first->setFont(font);
    // The plan numbers its captions 1..30, as the labels are numbered.
    for (size_t i = 0; i < labels.size(); ++i) {
        // labels[0] takes captions[1], so captions[0] is never read here. A caption without a
        // value leaves the label's text alone, whereas an empty string clears it.
        const auto& caption = plan.captions[i + 1];
        if (!caption)
            continue;
        present(labels[i])->setText(QString::fromStdString(*caption));
    }
}

} // namespace

void SeirikenNumSet(Form1& board, int16_t style, int16_t zero)
{
    // Copied out of the handlers because the caught exception is gone by the time the box is
    // shown.
    int number = 0;
    std::string description;
    try {
        applyLabels(board, seirikenLabels(style, zero));
        return;
    } catch (const platform::AppError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = platform::err::OutOfMemory;
        description = platform::errorDescription(number);
    }
    platform::msgBox(seirikenErrorText(number, description), "エラー！", platform::MsgIcon::Critical);
}

void ResetAllDigits(Form1& board)
{
    for (Q_Degit* d : board.FareDigits())
        d->ResetDegit(false);
}

void ApplyPanelDefaults(AppWindows& app)
{
    frmOption& opt = app.option();
    opt.Check1->setChecked(true);
    opt.Command5[0]->setColour(platform::rgb(0, 128, 0));
    opt.Command5[1]->setColour(platform::rgb(0, 192, 0));
    opt.Command5[2]->setColour(platform::rgb(0, 192, 0));

    Form1& board = app.form1();
    // imgRes[0] has to be filled before this call: whatever it holds is shown and then overwrites
    // the other two slots.
    board.setPicture(board.imgRes[0]);
    board.imgRes[1] = board.imgRes[0];
    board.imgRes[2] = board.imgRes[0];
}

} // namespace mdlModelPanel
