// The panel side of the FPGA widget window.
#include "widget_window_panel.h"

#include "panel.h"
#include "panel_host.h"
#include "widget_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <utility>

// Writes and reads FPGA widget registers from the number, register and data fields of a panel's
// form. Both buttons and the read timer go through Queue, which checks that the link is free,
// hands the access to the host as link work and reports a non-zero result. A read takes two
// accesses: StartRead sends the request, and once that succeeds the timer leads to FinishRead,
// which fetches the value and fills the result fields.
WidgetWindowPanel::WidgetWindowPanel(Panel& panel, const WidgetWindowFields& fields)
    : QObject(&panel)
    , mPanel(panel)
    , mFields(fields) {
    mReadTimer =
        panel.Host().CreatePanelTimer(panel.Type(), kReadMs, true, [this] { FinishRead(); });
    connect(fields.write, &QPushButton::clicked, this, &WidgetWindowPanel::Write);
    connect(fields.read, &QPushButton::clicked, this, &WidgetWindowPanel::StartRead);
}

// A missing connection is refused silently, a running transfer with a status message.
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

void WidgetWindowPanel::Report(Panel& panel, int result) {
    if (result != 0) {
        panel.Host().PostAppStatusMessage(
            Panel::tr("The FPGA widget registers could not be reached (error %1)").arg(result));
    }
}

// Returns true only when the host accepted the work; on false, ended is not called from here.
bool WidgetWindowPanel::Queue(Panel& panel, std::function<int(const LinkRegisters&)> work,
                              std::function<void(int)> ended) {
    if (!RegistersReachable(panel)) {
        return false;
    }
    // Shared by both callbacks, so the code that work returns outlives this call and is there for
    // the report and for ended.
    auto result = std::make_shared<int>(0);
    const bool queued = panel.Host().QueueLinkWork(
        [result, work = std::move(work)](const LinkRegisters& registers) {
            *result = work(registers);
        },
        [&panel, result, ended = std::move(ended)] {
            Report(panel, *result);
            if (ended) {
                ended(*result);
            }
        });
    if (!queued) {
        Report(panel, -11);
    }
    return queued;
}

void WidgetWindowPanel::Write() {
    // The field texts are copied when the button is clicked, so edits made while the work waits do
    // not change what is written.
    Queue(mPanel,
          [number = mFields.number->text(), reg = mFields.reg->text(),
           data = mFields.data->text()](const LinkRegisters& registers) {
              return WriteWidgetData({registers.read, registers.write}, number, reg, data);
          },
          {});
}

void WidgetWindowPanel::StartRead() {
    // The result is fetched 100 ms after the request has reached the module; a request that
    // failed started no read, so there is nothing to fetch.
    Queue(
        mPanel,
        [number = mFields.number->text(),
         reg = mFields.reg->text()](const LinkRegisters& registers) {
            return GetWidgetDataReady({registers.read, registers.write}, number, reg);
        },
        [this](int result) {
            if (result == 0) {
                mReadTimer->start(kReadMs);
            }
        });
}

void WidgetWindowPanel::FinishRead() {
    auto text = std::make_shared<QString>();
    Queue(
        mPanel,
        [text](const LinkRegisters& registers) {
            int result = 0;
            *text = GetWidgetDataAct({registers.read, registers.write}, &result);
            return result;
        },
        [this, text](int) {
            // Runs after a failed fetch too, with the error already reported.
            mFields.hexResult->setText(*text);
            if (mFields.decimalResult != nullptr) {
                // The text is parsed as hexadecimal, so 1F shows as 31; text that does not parse
                // shows as 0.
                mFields.decimalResult->setText(QString("%1").arg(text->toUInt(nullptr, 16), 0, 10));
            }
        });
}
