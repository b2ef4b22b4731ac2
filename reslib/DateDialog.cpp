#include "reslib/DateDialog.h"

#include "platform/qt/DialogFrame.h"
#include "reslib/Dialogs.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace reslib {
int Call_dlg111(QWidget* owner, DateRecord& date)
{
    if (const auto& fake = dialogs().date)
        return fake(owner, date);

    QDialog dlg(owner);
    platform::frameDialog(&dlg, owner, false);
    dlg.setObjectName(QStringLiteral("dlg111"));
    dlg.setWindowTitle(QStringLiteral("日付の選択"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* calendar = new QCalendarWidget(&dlg);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setGridVisible(true);
    // QDate checks the three values together, so an all-zero record or 30 February is invalid and
    // the calendar opens on today.
    const QDate given(date.wYear, date.wMonth, date.wDay);
    calendar->setSelectedDate(given.isValid() ? given : QDate::currentDate());
    layout->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // A double-click or Enter on a day accepts the dialog just as OK does.
    QObject::connect(calendar, &QCalendarWidget::activated, &dlg, &QDialog::accept);

    if (dlg.exec() != QDialog::Accepted)
        return 0;
    const QDate picked = calendar->selectedDate();
    date.wYear = static_cast<uint16_t>(picked.year());
    date.wMonth = static_cast<uint16_t>(picked.month());
    date.wDay = static_cast<uint16_t>(picked.day());
    // The record counts from Sunday: 7 % 7 gives 0, while Monday 1 to Saturday 6 stay as they are.
    date.wDayOfWeek = static_cast<uint16_t>(picked.dayOfWeek() % 7); // Qt: Monday 1 .. Sunday 7
    return 1;
}

} // namespace reslib
