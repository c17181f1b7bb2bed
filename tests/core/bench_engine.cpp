// Benchmark of the command engine against the simulated converter: a 64 KiB FPGA image and
// a 256-byte configuration block read and written, paced at 38400 baud and unpaced. The image
// is also sent by a bare loop that writes the same requests and reads the replies on a port of
// its own, with nothing between them: the engine's ratio to it is what the engine adds, the
// bare loop's ratio to the wire what the line's simulation and the system's wake-ups add.
#include "bench_bare_link.h"
#include "engine_rig.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

constexpr int kImageSize = 64 * 1024;
constexpr int kBlockLength = 256;

// Elapsed time of the last measurement, for the ratio of the engine to the bare loop.
double gLastElapsedMs = 0;

template <class Operation>
bool Measure(const char* name, SimConverter& sim, bool paced, Operation operation) {
    sim.clearRecord();
    QElapsedTimer timer;
    timer.start();
    const bool ok = operation();
    const double elapsedMs = timer.nsecsElapsed() / 1e6;
    gLastElapsedMs = elapsedMs;
    const qint64 bytes = bare_link::WireBytes(sim.record());
    const double wireMs = bytes * SimConverter::kByteTimeNs / 1e6;
    if (paced) {
        std::printf("%-22s %8lld bytes  wire %9.1f ms  elapsed %9.1f ms  ratio %.3f%s\n", name,
                    static_cast<long long>(bytes), wireMs, elapsedMs, elapsedMs / wireMs,
                    ok ? "" : "  FAILED");
        bare_link::PrintGaps("                       ", sim.record());
    } else {
        std::printf("%-22s %8lld bytes  elapsed %9.2f ms (host and simulator alone)%s\n", name,
                    static_cast<long long>(bytes), elapsedMs, ok ? "" : "  FAILED");
    }
    return ok;
}

// The image as the engine sends it (announcement, packets, end of transfer), by the bare loop.
bool BareImage(CSerialIF& port, const SimFpga& fpga, const std::string& image, int packetSize) {
    const auto size = static_cast<unsigned int>(image.size());
    std::vector<unsigned char> request = {0x87,
                                          0x00,
                                          0x0D,
                                          fpga.imageIface,
                                          fpga.imageDeviceId,
                                          static_cast<unsigned char>(fpga.imageStartAddress >> 24),
                                          static_cast<unsigned char>(fpga.imageStartAddress >> 16),
                                          static_cast<unsigned char>(fpga.imageStartAddress >> 8),
                                          static_cast<unsigned char>(fpga.imageStartAddress),
                                          static_cast<unsigned char>(size >> 24),
                                          static_cast<unsigned char>(size >> 16),
                                          static_cast<unsigned char>(size >> 8),
                                          static_cast<unsigned char>(size)};
    port.FlushInput();
    if (!bare_link::Exchange(port, request))
        return false;
    port.FlushInput();
    for (unsigned int at = 0; at < size; at += static_cast<unsigned int>(packetSize)) {
        const unsigned int k =
            std::min<unsigned int>(size - at, static_cast<unsigned int>(packetSize));
        std::vector<unsigned char> packet = {
            0x88, static_cast<unsigned char>((k + 5) >> 8), static_cast<unsigned char>(k + 5),
            static_cast<unsigned char>(k >> 8), static_cast<unsigned char>(k)};
        packet.insert(packet.end(), image.begin() + at, image.begin() + at + k);
        if (!bare_link::Exchange(port, packet))
            return false;
    }
    return bare_link::Exchange(port, {0x8A, 0x00, 0x03});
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

    // The bare loop's own simulator and port, alike in every setting.
    bare_link::Line bare(rig.sim.settings());
    if (!bare.Open())
        return 1;
    const SimFpga fpga = rig.sim.settings().fpgas.at(0);

    bool ok = true;
    for (const bool paced : {true, false}) {
        rig.sim.setPacing(paced);
        bare.sim.setPacing(paced);
        const int packetSize = rig.sim.settings().packetSize;
        std::printf("%s (packet size %d)\n",
                    paced ? "Paced at 38400 baud, 11 bits a byte" : "Unpaced", packetSize);
        ok &= Measure("FPGA image 64 KiB", rig.sim, paced, [&] {
            std::istringstream stream(image);
            return rig.engine->FPGAFirmwareUpdate(0, stream, kImageSize, 0) == CCmdEngine::kSuccess;
        });
        const double engineMs = gLastElapsedMs;
        ok &= Measure("  bare loop, same image", bare.sim, paced,
                      [&] { return BareImage(bare.port, fpga, image, packetSize); });
        std::printf("%-22s engine / bare loop: %.3f\n", "", engineMs / gLastElapsedMs);
        ok &= Measure("block read 256 bytes", rig.sim, paced,
                      [&] { return rig.engine->GetConfigData() == CCmdEngine::kSuccess; });
        ok &= Measure("block write 256 bytes", rig.sim, paced, [&] { return rig.model()->Set(); });
    }
    return ok ? 0 : 1;
}
