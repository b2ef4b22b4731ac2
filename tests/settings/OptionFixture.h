#pragma once
// The options dialog as start-up leaves it (created and loaded), on a fixed date, with the
// system services and the companion library's choosers replaced by doubles.
#include "app/AppWindows.h"
#include "platform/Clock.h"
#include "reslib/ColorDialog.h"
#include "reslib/DateDialog.h"
#include "reslib/FileDialog.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIoEx.h"
#include "tests/support/FakeServices.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setClockForTesting([] { return platform::LocalDateTime{2024, 3, 5, 9, 30, 0}; });
        mdlIniIoEx::CustColors().fill(0);
        app = std::make_unique<AppWindows>();
        dlg = &app->option();
    }
    void TearDown() override
    {
        app.reset();
        reslib::setColorDialogForTesting({});
        reslib::setFileDialogForTesting({});
        reslib::setDateDialogForTesting({});
        platform::setClockForTesting({});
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
    template <class T = QWidget>
    T* ctl(const char* name)
    {
        return ctl<T>(QString::fromUtf8(name));
    }

    testing_support::FakeServices fakes;
    std::unique_ptr<AppWindows> app;
    frmOption* dlg = nullptr;
};
