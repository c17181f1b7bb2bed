// The panel side of the FPGA widget window (models/widget_window.h) on the developer Debug tabs
// of the 12G family: the Write and Read buttons queue their exchanges on the link, the read's
// result is fetched 100 ms after its request has ended, and a failed exchange is named in the
// status line. The window is refused while no module is connected or a chain owns the link.
#pragma once

#include <QObject>

#include <functional>

class Panel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct LinkRegisters;

// The Debug tab's widget window fields.
struct WidgetWindowFields {
    QLineEdit* number;
    QLineEdit* reg;
    QLineEdit* data;
    QPushButton* write;
    QPushButton* read;
    QLabel* hexResult;
    QLabel* decimalResult; // null on a tab that shows the hexadecimal result alone
};

class WidgetWindowPanel : public QObject {
    Q_OBJECT
public:
    // A widget register read is fetched this long after its request.
    static constexpr int kReadMs = 100;

    // Connects the two buttons; the read timer is one of the panel's timers.
    WidgetWindowPanel(Panel& panel, const WidgetWindowFields& fields);

    // A write, a read request and its result, each queued on the link.
    void Write();
    void StartRead();
    void FinishRead();

    QTimer* ReadTimer() const { return mReadTimer; }

    // The module's registers are reachable by the host's immediate access: a module connected
    // and no chain owning the link (then the status line says why not).
    static bool RegistersReachable(Panel& panel);
    // A failed register exchange (result not 0) in the status line.
    static void Report(Panel& panel, int result);
    // Queues exchanges on the link while the registers are reachable: work gives 0 or the
    // result of the exchange that failed; on the GUI thread a failure is reported, then
    // ended(result) runs. A queue the host refuses is reported as a failed exchange (-11).
    static bool Queue(Panel& panel, std::function<int(const LinkRegisters&)> work,
                      std::function<void(int result)> ended);

private:
    Panel& mPanel;
    WidgetWindowFields mFields;
    QTimer* mReadTimer = nullptr;
};
