// Benchmark of the command engine against the simulated converter: a 64 KiB FPGA image and
// a 256-byte configuration block read and written, paced at 38400 baud and unpaced.
#include "engine_rig.h"

#include <QElapsedTimer>

#include <cstdio>
#include <sstream>

namespace {

constexpr int kImageSize = 64 * 1024;
constexpr int kBlockLength = 256;

// Bytes that crossed the line (requests and replies) since the record was last cleared.
qint64 WireBytes(const SimConverter& sim) {
    qint64 bytes = 0;
    for (const SimEvent& event : sim.record())
        if (event.kind != SimEvent::Dropped)
            bytes += event.bytes.size();
    return bytes;
}

template <class Operation>
bool Measure(const char* name, EngineRig& rig, bool paced, Operation operation) {
    rig.sim.clearRecord();
    QElapsedTimer timer;
    timer.start();
    const bool ok = operation();
    const double elapsedMs = timer.nsecsElapsed() / 1e6;
    const qint64 bytes = WireBytes(rig.sim);
    const double wireMs = bytes * SimConverter::kByteTimeNs / 1e6;
    if (paced)
        std::printf("%-22s %8lld bytes  wire %9.1f ms  elapsed %9.1f ms  overhead %+6.2f%%%s\n",
                    name, static_cast<long long>(bytes), wireMs, elapsedMs,
                    100.0 * (elapsedMs - wireMs) / wireMs, ok ? "" : "  FAILED");
    else
        std::printf("%-22s %8lld bytes  elapsed %9.2f ms (host and simulator alone)%s\n", name,
                    static_cast<long long>(bytes), elapsedMs, ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int main() {
    EngineRig rig(StandardSimSettings(kBlockLength));
    rig.catalogue.write("types/vog/vog.xml",
                        ModuleTypeFileXml("VOG-3G", MainFpgaXml(kBlockLength) + SecondFpgaXml()));
    if (!rig.open()) {
        std::fprintf(stderr, "cannot start the simulated converter: %s\n",
                     qPrintable(rig.sim.errorString()));
        return 1;
    }
    rig.attachOnAnnouncement(0, 0, kBlockLength);
    if (rig.engine->Connect(QString()) != CCmdEngine::kSuccess) {
        std::fprintf(stderr, "connection failed\n");
        return 1;
    }

    std::string image(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i)
        image[static_cast<size_t>(i)] = static_cast<char>(i * 31 + 7);

    bool ok = true;
    for (const bool paced : {true, false}) {
        rig.sim.setPacing(paced);
        std::printf("%s (packet size %d)\n",
                    paced ? "Paced at 38400 baud, 11 bits a byte" : "Unpaced",
                    rig.sim.settings().packetSize);
        ok &= Measure("FPGA image 64 KiB", rig, paced, [&] {
            std::istringstream stream(image);
            return rig.engine->FPGAFirmwareUpdate(0, stream, kImageSize, 0) == CCmdEngine::kSuccess;
        });
        ok &= Measure("block read 256 bytes", rig, paced,
                      [&] { return rig.engine->GetConfigData() == CCmdEngine::kSuccess; });
        ok &= Measure("block write 256 bytes", rig, paced, [&] { return rig.model()->Set(); });
    }
    return ok ? 0 : 1;
}
