// VOG-4K-P panel: its row of the quad-link core, the FPGA poll after a firmware update and the
// register dump.
#include "vog4k_plus_panel.h"

#include "hdr_tab.h"
#include "run_mode.h"
#include "ui_Vog4kPlusUi.h"
#include "user_dialogs.h"
#include "user_file.h"
#include "vog4k_plus.h"

#include <QLabel>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

const Vog4kQuadRow<Ui_Vog4kPlusUi> kVog4kPlusRow{
    "Vog4kPlus",
    kVog4kPlusHdrRow,
    &Ui_Vog4kPlusUi::mVog4kPlusDebugTab,
    &Ui_Vog4kPlusUi::mVog4kPlusDebugUpdatePushButton,
    &Ui_Vog4kPlusUi::mVog4kPlusDebugTextEdit,
    DebugReportPanel::kVog4kPlus,
};

const char kRegisterDumpFile[] = "Vog-4K-Plus_Register_Dump.csv";

// The dump: the local time as ctime writes it, an empty line, then "Register:,1f,a" for
// registers 0 to 255.
QByteArray RegisterDump(const RegisterImage& image) {
    const std::time_t now = std::time(nullptr);
    QByteArray text(std::ctime(&now));
    text += '\n';
    for (int r = 0; r < 256; ++r) {
        text += "Register:," + QByteArray::number(r, 16) + ',' + QByteArray::number(image[r], 16) +
                '\n';
    }
    return text;
}

} // namespace

Vog4kPlusPanel::Vog4kPlusPanel(PanelHost& host, int type, QWidget* page)
    : Vog4kQuadPanel(host, type, page, kVog4kPlusRow) {}

void Vog4kPlusPanel::InitOwn() {
    // The panel's own timer, not one the window stops at a disconnection: the poll goes on
    // through a search, each poll the link cannot take counting as one with no version, so the
    // limit is reached whatever searches come between.
    mFpgaPollTimer = new QTimer(this);
    mFpgaPollTimer->setSingleShot(true);
    mFpgaPollTimer->setInterval(kFpgaPollMs);
    connect(mFpgaPollTimer, &QTimer::timeout, this, &Vog4kPlusPanel::PollFpgaVersion);
    Ui_Vog4kPlusUi& ui = Widgets();
    connect(ui.mVog4kPlusDebugRegisterDump, &QPushButton::clicked, this,
            &Vog4kPlusPanel::Vog4kPlusDebugRegisterDumpPressed);
    // The line rate is a developer's read-out.
    ui.mVog4kPlusImageHDMILineRateLabel->setVisible(IsDeveloperMode());
}

// The first refresh of the updated converter once the chain has ended starts the poll; the
// polls left count from the update, not from a refresh.
void Vog4kPlusPanel::RefreshOwn() {
    if (mFreshlyUpdated && ShownModel<CVog4kPlus>() != nullptr && !Host().EngineBusy() &&
        !mFpgaPollTimer->isActive()) {
        mFpgaPollTimer->start();
    }
}

void Vog4kPlusPanel::UpdateChainStarted() {
    // The module is reconnected (and its model replaced) before the poll can run.
    mFreshlyUpdated = true;
    mFpgaPollsLeft = kFpgaPollLimit;
    mFpgaPollTimer->stop();
}

void Vog4kPlusPanel::PollFpgaVersion() {
    if (!mFreshlyUpdated) {
        return;
    }
    // A version of 0 or 255 is an FPGA still starting.
    auto started = std::make_shared<bool>(false);
    const bool queued = ShownModel<CVog4kPlus>() != nullptr &&
                        Host().QueueLinkWork(
                            [started](const LinkRegisters& link) {
                                const unsigned char first = link.fpgaVersion();
                                *started = first != 0 && link.fpgaVersion() != 255;
                            },
                            [this, started] { FpgaVersionRead(*started); });
    if (!queued) {
        // No link to ask (no connection, a search or a chain holds it, another module shows):
        // a poll with no version.
        FpgaVersionRead(false);
    }
}

void Vog4kPlusPanel::FpgaVersionRead(bool started) {
    if (!mFreshlyUpdated) {
        return;
    }
    if (started) {
        mFreshlyUpdated = false;
        // The flag's block write queued on the link; the window reads back and shows after it.
        const bool queued = Host().QueueSettingChange(
            [](CConfigBlockIF& block) {
                auto* model = dynamic_cast<CVog4kPlus*>(&block);
                if (model != nullptr) {
                    model->SetFreshlyUpdated(false);
                }
                return true;
            },
            [](bool) {});
        if (!queued) {
            Host().UpdateUi();
        }
        return;
    }
    if (--mFpgaPollsLeft > 0) {
        mFpgaPollTimer->start();
        return;
    }
    mFreshlyUpdated = false;
    Host().PostAppStatusMessage(tr("The FPGA reported no version after the firmware update"));
}

void Vog4kPlusPanel::Vog4kPlusDebugRegisterDumpPressed() {
    const QString path = QString::fromLatin1(kRegisterDumpFile);
    const user_file::Replaced written = user_file::Replace(path, RegisterDump(Host().Registers()));
    if (!written.written) {
        Host().Dialogs().ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                                     user_file::FailureText(path, written));
    }
}
