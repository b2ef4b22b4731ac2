#pragma once
// The automatic run on the real board and tape: AutoRun's steps driven by a timer, stopped by
// any click on the control panel's push buttons, and shown in the control panel's title.
#include "app/AutoRun.h"

#include <QObject>
#include <QString>
#include <QTimer>

class AppWindows;

class BoardAutoRun : public QObject, private AutoRunBoard {
    Q_OBJECT
public:
    explicit BoardAutoRun(AppWindows& app);

    bool running() const { return run_.running(); }
    void setIntervalMs(int ms) { run_.setIntervalMs(ms); }
    void start();
    void stop();

signals:
    /// The run started or ended.
    void runningChanged(bool running);

private:
    int16_t currentRow() const override;
    int16_t rowCount() const override;
    bool canStep() const override;
    bool sounding() const override;
    bool tapeHasNext() const override;
    void tapeNext() override;
    void dataNext() override;

    void schedule(int ms);
    void watchPanelButtons();
    void showRunning(bool on);

    AppWindows& app_;
    AutoRun run_;
    QTimer timer_;
    bool watching_ = false;
    QString title_; // the control panel's own title
    bool marked_ = false;
};
