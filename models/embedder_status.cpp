// What every embedder status display shows alike: presence lines, the disembedded audio, the
// FPGA version.
#include "embedder_status.h"

#include <QStringList>

namespace {

const char* const kGroupWords[] = {"Grp1", "Grp2", "Grp3", "Grp4"};
const char* const kPairWords[] = {"Ch1/2", "Ch3/4", "Ch5/6", "Ch7/8"};
const char* const kAbsentWord = "-------";
const char* const kSrcModes[] = {QT_TRANSLATE_NOOP("MainWindow", "Auto"),
                                 QT_TRANSLATE_NOOP("MainWindow", "On"),
                                 QT_TRANSLATE_NOOP("MainWindow", "Off")};

// The word of each of the four bits of a presence mask, bit 0 first, joined by blanks.
QString Joined(unsigned mask, const char* const (&words)[4]) {
    QStringList out;
    for (int bit = 0; bit < 4; ++bit)
        out << QLatin1String((mask >> bit) & 1u ? words[bit] : kAbsentWord);
    return out.join(QLatin1Char(' '));
}

} // namespace

QString EmbedderGroupsText(unsigned mask) {
    return Joined(mask, kGroupWords);
}

StatusText EmbedderAesInText(unsigned mask) {
    return {Joined(mask, kPairWords), (mask & 0x0Fu) != 0, true};
}

QString EmbedderDisembeddedText(bool groupPair, int group) {
    if (!groupPair)
        return QStringLiteral("Grp%1").arg(group + 1);
    return group == 0 || group == 1 ? QStringLiteral("Grp1 Grp2") : QStringLiteral("Grp3 Grp4");
}

QString EmbedderFpgaVersion(const RegisterImage& image) {
    return QStringLiteral("%1.%2")
        .arg(uint(ReadRegister(image, 1, 0xFF, 0)), 0, 16)
        .arg(uint(ReadRegister(image, 2, 0xFF, 0)), 0, 16);
}

QString EmbedderSrcText(int mode) {
    return mode >= 0 && mode <= 2 ? TrStatus(kSrcModes[mode]) : QString();
}
