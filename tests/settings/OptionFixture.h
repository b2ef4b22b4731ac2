#pragma once
// The options dialog as start-up leaves it (created and loaded), on a fixed date, with the
// system services and the companion library's choosers replaced by doubles.
#include "app/AppWindows.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "reslib/Dialogs.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIoEx.h"
#include "platform/qt/Controls.h"
#include "tests/support/FakeServices.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mdlIniIoEx::CustColors().fill(0);
        app = std::make_unique<AppWindows>();
        dlg = &app->option();
    }
    void TearDown() override
    {
        app.reset();
        mdlIniIoEx::CustColors().fill(0);
    }

    /// The one control of that object name (a test failure when there is none or several).
    template <class T = QWidget>
    T* ctl(const QString& name)
    {
        const auto found = dlg->findChildren<T*>(name);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    /// Whether the control is shown on its page (pages behind the front one are hidden whole).
    bool shownOnItsPage(const QWidget* w) const
    {
        for (const QWidget* page : dlg->Frame1)
            if (page->isAncestorOf(w))
                return w->isVisibleTo(page);
        return w->isVisibleTo(dlg);
    }
    template <class T = QWidget>
    T* ctl(const char* name)
    {
        return ctl<T>(QString::fromUtf8(name));
    }

    platform::Override<std::function<platform::LocalDateTime()>> clock_{
        platform::services().clock, [] { return platform::LocalDateTime{2024, 3, 5, 9, 30, 0}; }};
    testing_support::FakeServices fakes;
    std::unique_ptr<AppWindows> app;
    frmOption* dlg = nullptr;
};
