// Benchmark of the KAVELO's LUT slot transfers through the window, the simulated converter paced
// at 38400 baud: a slot written from a 1D file (erase, 1024 blocks, commit handshake) and read
// back (1024 blocks), each against the wire time of the bytes it exchanged. The span runs from
// the first byte of the transfer's first request on the line to the last byte of its last reply,
// as the converter saw them, so the conversions before and after and the rediscovery stay out.
// A bare loop does the same block writes and reads on a simulated converter of its own: the
// window's ratio to it is what the program adds.
#include "bench_bare_link.h"
#include "catalogue_files.h"
#include "kavelo_flash_sim.h"
#include "lut_slots.h"
#include "mainwindow.h"
#include "window_rig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr quint8 kPeekCode = 0x9E;
constexpr quint8 kPokeCode = 0x9D;
constexpr int kSlot = 1;

quint32 AddressOf(const QByteArray& request) {
    return quint32(quint8(request[5])) << 24 | quint32(quint8(request[6])) << 16 |
           quint32(quint8(request[7])) << 8 | quint8(request[8]);
}

bool IsRegisterRequest(const SimEvent& e, quint8 code) {
    return e.kind == SimEvent::Request && e.bytes.size() >= 10 && quint8(e.bytes[0]) == code;
}

struct Figure {
    qint64 bytes = 0;
    qint64 exchanges = 0;
    double wireMs = 0;
    double elapsedMs = 0;
};

// The span from the request that first matches to the reply after the last request that
// matches, with the bytes exchanged inside it.
Figure Span(const QVector<SimEvent>& events, const std::function<bool(const SimEvent&)>& first,
            const std::function<bool(const SimEvent&)>& last) {
    int from = -1;
    int to = -1;
    for (int i = 0; i < events.size(); ++i) {
        if (from < 0 && first(events[i]))
            from = i;
        if (from >= 0 && last(events[i]))
            to = i;
    }
    Figure f;
    if (from < 0 || to < 0)
        return f;
    // The reply of the last request.
    while (to + 1 < events.size() && events[to].kind != SimEvent::Reply)
        ++to;
    for (int i = from; i <= to; ++i) {
        if (events[i].kind == SimEvent::Dropped)
            continue;
        f.bytes += events[i].bytes.size();
        if (events[i].kind == SimEvent::Request)
            ++f.exchanges;
    }
    // A request is recorded once its last byte has crossed the line, a reply before its first.
    const qint64 start =
        events[from].timeNs - events[from].bytes.size() * SimConverter::kByteTimeNs;
    const qint64 end = events[to].timeNs + events[to].bytes.size() * SimConverter::kByteTimeNs;
    f.wireMs = f.bytes * SimConverter::kByteTimeNs / 1e6;
    f.elapsedMs = (end - start) / 1e6;
    return f;
}

void Print(const char* name, const Figure& f) {
    std::printf("%-34s %6lld exchanges %7lld bytes  wire %8.1f ms  elapsed %8.1f ms  ratio %.3f\n",
                name, static_cast<long long>(f.exchanges), static_cast<long long>(f.bytes),
                f.wireMs, f.elapsedMs, f.wireMs > 0 ? f.elapsedMs / f.wireMs : 0.0);
}

// The bare loop's slot write (its 1024 blocks) or read, measured as the window's are.
Figure BareSlot(SimConverter& sim, CSerialIF& port, const QByteArray& image, bool write) {
    sim.clearRecord();
    bool ok = true;
    for (int i = 0; i < kLutBlocks && ok; ++i) {
        const unsigned int address = LutSlotBase(kSlot) + unsigned(i * kLutBlockSize);
        const auto* block =
            reinterpret_cast<const unsigned char*>(image.constData()) + i * kLutBlockSize;
        ok = write ? bare_link::Poke(port, kInterfaceSPIControl, 0, address, block, kLutBlockSize)
                   : bare_link::Peek(port, kInterfaceSPIControl, 0, address, kLutBlockSize);
    }
    const quint8 code = write ? kPokeCode : kPeekCode;
    const QVector<SimEvent> events = sim.takeRecord();
    bare_link::PrintGaps("    bare loop: ", events);
    Figure f = Span(
        events,
        [code](const SimEvent& e) {
            return IsRegisterRequest(e, code) && AddressOf(e.bytes) == LutSlotBase(kSlot);
        },
        [code](const SimEvent& e) {
            return IsRegisterRequest(e, code) &&
                   AddressOf(e.bytes) == LutSlotBase(kSlot) + kLutSlotSpan - kLutBlockSize;
        });
    if (!ok)
        f.exchanges = 0;
    return f;
}

// Runs start and waits until the transfer's chain has ended and the window is connected again;
// true when it ended so without a message (the window's scripted dialogs keep them).
bool RunTransfer(MainWindow& window, const std::function<void()>& start) {
    const int shown = DialogsOf(window).requests.size();
    start();
    const bool ended = QTest::qWaitFor([&] { return !window.EngineBusy(); }, 300000) &&
                       QTest::qWaitFor([&] { return LinkOf(window).IsConnected(); }, 30000);
    return ended && DialogsOf(window).requests.size() == shown;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir config;
    QTemporaryDir home;
    QTemporaryDir files;
    if (!UsePrivateConfig(config) || !home.isValid() || !files.isValid()) {
        std::fprintf(stderr, "cannot make the private folders\n");
        return 1;
    }
    qputenv("HOME", home.path().toUtf8());
    qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());

    SimSettings settings = SimModule(quint8(kModuleKavelo), "SN000042", "Desk");
    settings.fpgas[0] = SimShippedFpga();
    settings.configBlocks[{0, 0}] = QByteArray(32, '\0');
    settings.identity.release = {2, 0};
    AddKaveloFlashReactions(settings);
    SetKaveloCommitReady(settings);
    KeepKaveloStatusRegisters(settings);
    WindowRig rig(settings);
    if (!rig.Start(0)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    MainWindow& window = *rig.window;
    if (!QTest::qWaitFor([&] { return window.ConfigValid(); }, 10000)) {
        std::fprintf(stderr, "the converter's configuration block was not read\n");
        return 1;
    }
    Settle(&window);

    const QString source = files.path() + "/ramp.txt";
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(Ramp1D()) <= 0) {
        std::fprintf(stderr, "cannot write the LUT file\n");
        return 1;
    }
    file.close();

    rig.sim.setPacing(true);
    std::printf("Paced at 38400 baud, 11 bits a byte; slot %d\n", kSlot);
    bool ok = true;

    rig.sim.clearRecord();
    QStringList list{QString(), QString(), QString(), QString()};
    list[kSlot] = source;
    ok &= RunTransfer(window, [&] { window.LutTransfers().UploadLutTable(list, kSlot); });
    const QVector<SimEvent> written = rig.sim.takeRecord();
    const Figure write = Span(
        written,
        [](const SimEvent& e) {
            return IsRegisterRequest(e, kPokeCode) &&
                   AddressOf(e.bytes) == LutSlotEraseRegister(kSlot);
        },
        [](const SimEvent& e) {
            return (IsRegisterRequest(e, kPokeCode) || IsRegisterRequest(e, kPeekCode)) &&
                   AddressOf(e.bytes) == kLutCommitRegister;
        });
    const Figure blocks = Span(
        written,
        [](const SimEvent& e) {
            return IsRegisterRequest(e, kPokeCode) && AddressOf(e.bytes) == LutSlotBase(kSlot);
        },
        [](const SimEvent& e) {
            return IsRegisterRequest(e, kPokeCode) &&
                   AddressOf(e.bytes) == LutSlotBase(kSlot) + kLutSlotSpan - kLutBlockSize;
        });
    Print("slot write (erase to commit)", write);
    Print("  its 1024 block writes", blocks);
    bare_link::PrintGaps("    ", written);

    const QString target = files.path() + "/back.txt";
    rig.sim.clearRecord();
    ok &= RunTransfer(window, [&] { window.LutTransfers().SaveLutTable(target, kSlot); });
    const QVector<SimEvent> readBack = rig.sim.takeRecord();
    const Figure read = Span(
        readBack,
        [](const SimEvent& e) {
            return IsRegisterRequest(e, kPeekCode) && AddressOf(e.bytes) == LutSlotBase(kSlot) &&
                   quint8(e.bytes[9]) == kLutBlockSize;
        },
        [](const SimEvent& e) {
            return IsRegisterRequest(e, kPeekCode) &&
                   AddressOf(e.bytes) == LutSlotBase(kSlot) + kLutSlotSpan - kLutBlockSize;
        });
    Print("slot read (1024 block reads)", read);
    bare_link::PrintGaps("    ", readBack);

    // The bare loop, on a converter and port of its own.
    bare_link::Line bare(settings);
    if (!bare.Open())
        return 1;
    bare.sim.setPacing(true);
    const QByteArray image(kLutImageSize, char(0x5A));
    const Figure bareWrite = BareSlot(bare.sim, bare.port, image, true);
    Print("bare loop: 1024 block writes", bareWrite);
    const Figure bareRead = BareSlot(bare.sim, bare.port, image, false);
    Print("bare loop: 1024 block reads", bareRead);
    if (bareWrite.elapsedMs > 0 && bareRead.elapsedMs > 0)
        std::printf("window / bare loop: block writes %.3f, block reads %.3f\n",
                    blocks.elapsedMs / bareWrite.elapsedMs, read.elapsedMs / bareRead.elapsedMs);
    ok &= bareWrite.exchanges > 0 && bareRead.exchanges > 0;
    for (const QString& message : DialogsOf(window).Texts())
        std::printf("message: %s\n", qPrintable(message));
    if (!ok || write.exchanges == 0 || read.exchanges == 0) {
        std::printf("FAILED\n");
        return 1;
    }
    return 0;
}
