// The panel side of the FPGA widget window.
#include "widget_window_panel.h"

#include "panel.h"
#include "widget_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

WidgetWindowPanel::WidgetWindowPanel(Panel& panel, const WidgetWindowFields& fields)
    : QObject(&panel)
    , mPanel(panel)
    , mFields(fields) {
    mReadTimer =
        panel.Host().CreatePanelTimer(panel.Type(), kReadMs, true, [this] { FinishRead(); });
    connect(fields.write, &QPushButton::clicked, this, &WidgetWindowPanel::Write);
    connect(fields.read, &QPushButton::clicked, this, &WidgetWindowPanel::StartRead);
}

bool WidgetWindowPanel::RegistersReachable(Panel& panel) {
    PanelHost& host = panel.Host();
    if (!host.IsConnected()) {
        return false;
    }
    if (host.EngineBusy()) {
        host.PostAppStatusMessage(
            Panel::tr("The FPGA widget registers cannot be reached while a transfer runs"));
        return false;
    }
    return true;
}

WidgetPort WidgetWindowPanel::Port() {
    PanelHost& host = mPanel.Host();
    return {[&host](unsigned address, unsigned char& value) {
                return host.ReadRegisterImmediate(address, value);
            },
            [&host](unsigned address, unsigned char value) {
                return host.WriteRegisterImmediate(address, value);
            }};
}

void WidgetWindowPanel::Report(Panel& panel, int result) {
    if (result != 0) {
        panel.Host().PostAppStatusMessage(
            Panel::tr("The FPGA widget registers could not be reached (error %1)").arg(result));
    }
}

void WidgetWindowPanel::Write() {
    if (!RegistersReachable(mPanel)) {
        return;
    }
    Report(mPanel, WriteWidgetData(Port(), mFields.number->text(), mFields.reg->text(),
                                   mFields.data->text()));
}

void WidgetWindowPanel::StartRead() {
    if (!RegistersReachable(mPanel)) {
        return;
    }
    // The result is fetched 100 ms after the last request.
    mReadTimer->start(kReadMs);
    const int result = GetWidgetDataReady(Port(), mFields.number->text(), mFields.reg->text());
    if (result != 0) {
        // No read was started: there is no result to fetch.
        mReadTimer->stop();
        Report(mPanel, result);
    }
}

void WidgetWindowPanel::FinishRead() {
    if (!RegistersReachable(mPanel)) {
        return;
    }
    int result = 0;
    const QString text = GetWidgetDataAct(Port(), &result);
    mFields.hexResult->setText(text);
    if (mFields.decimalResult != nullptr) {
        mFields.decimalResult->setText(QString("%1").arg(text.toUInt(nullptr, 16), 0, 10));
    }
    Report(mPanel, result);
}
