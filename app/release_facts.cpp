// The connected module's release as the program knows it, and what it tells the user.
#include "release_facts.h"

#include "assemblies.h"
#include "assembly.h"
#include "catalogue_file.h"
#include "module_type.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace release_facts {

namespace {

// Release 2.0 (major x 256 + minor): the first whose LUT flash this program writes; older
// firmware has its LUT flash erased in bulk before an update.
constexpr unsigned short kLutFlashRelease = 2 * 256;

QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// The catalogue file of the type's releases: beside the module type file its builds name.
QString CatalogueFile(const CAssemblies& catalogue, const QString& resourceFolder) {
    const CAssembly* newest = catalogue.GetAssembly();
    if (newest == nullptr) {
        return QString();
    }
    const QString typeFile =
        ResolveCatalogueFile(resourceFolder, newest->GetModuleTypeFilename(), nullptr);
    return typeFile.isEmpty() ? QString() : QFileInfo(typeFile).absolutePath() + "/assembly.xml";
}

} // namespace

bool TakesLutTransfers(const CAssemblies& catalogue, const CModuleType& module) {
    const CVersion release = catalogue.KnownRelease(module);
    return release.IsSet() && release.GetSortValue() >= kLutFlashRelease;
}

bool KnownBeforeLutFlashRelease(const CAssemblies& catalogue, const CModuleType& module) {
    const CVersion release = catalogue.KnownRelease(module);
    return release.IsSet() && release.GetSortValue() < kLutFlashRelease;
}

QString CatalogueGap(const CAssemblies& catalogue, const CModuleType& module,
                     const QString& resourceFolder) {
    if (catalogue.NamesVersions()) {
        return QString();
    }
    const QString file = CatalogueFile(catalogue, resourceFolder);
    const QString which =
        file.isEmpty() ? Tr("The catalogue Dalvor reads")
                       : Tr("The catalogue Dalvor reads (%1)").arg(QDir::toNativeSeparators(file));
    return Tr("%1 names no firmware versions for the %2, so it cannot check which firmware the "
              "converter runs. To have it checked, place the maker's catalogue in the resource "
              "folder %3.")
        .arg(which, CModuleType::GetModuleTypeIDName(module.GetModuleTypeID()),
             QDir::toNativeSeparators(resourceFolder));
}

QString UnknownReleaseReason(const CAssemblies& catalogue, const CModuleType& module,
                             const QString& resourceFolder) {
    const CVersion reported = *module.GetReleaseVersion();
    if (!reported.IsSet()) {
        return Tr("The converter reports no release version.");
    }
    const QString gap = CatalogueGap(catalogue, module, resourceFolder);
    if (!gap.isEmpty()) {
        return gap;
    }
    const std::vector<CAssemblies::Difference> differences = catalogue.Differences(module);
    if (differences.empty()) {
        return QString();
    }
    const QString release = reported.GetVersionStr();
    const auto orNone = [](const QString& text) { return text.isEmpty() ? Tr("none") : text; };
    QStringList parts;
    for (const CAssemblies::Difference& d : differences) {
        const QString was = orNone(d.reported);
        const QString named = orNone(d.named);
        switch (d.part) {
        case CAssemblies::Difference::kBuild:
            return Tr("The catalogue holds release %1, but no build of it for the converter's "
                      "board assembly (%2).")
                .arg(release, was);
        case CAssemblies::Difference::kBootLoader:
            parts << Tr("boot loader %1 (%2 in the release)").arg(was, named);
            break;
        case CAssemblies::Difference::kControlApplication:
            parts << Tr("control application %1 (%2 in the release)").arg(was, named);
            break;
        case CAssemblies::Difference::kBoardAssembly:
            parts << Tr("board assembly %1 (%2 in the release)").arg(was, named);
            break;
        case CAssemblies::Difference::kFpga:
            parts << Tr("FPGA %1 at %2 (%3 in the release)").arg(d.fpga).arg(was, named);
            break;
        case CAssemblies::Difference::kLookupTable:
            parts << Tr("lookup table %1 of FPGA %2 at %3 (%4 in the release)")
                         .arg(d.lut)
                         .arg(d.fpga)
                         .arg(was, named);
            break;
        }
    }
    const QString listed =
        parts.size() > 1
            ? Tr("%1 and %2").arg(parts.mid(0, parts.size() - 1).join(", "), parts.last())
            : parts.value(0);
    return Tr("The converter reports release %1, but %2.").arg(release, listed);
}

QString UnknownReleaseCaption(const CAssemblies& catalogue, const CModuleType& module) {
    const CVersion reported = *module.GetReleaseVersion();
    if (!reported.IsSet() || catalogue.NamesVersions()) {
        return Tr("Unknown");
    }
    return Tr("Unknown (reports %1; the catalogue names no versions)")
        .arg(reported.GetVersionStr());
}

QString LutRefusal(const CAssemblies& catalogue, const CModuleType& module,
                   const QString& resourceFolder) {
    const QString firmware =
        Tr("<p><b>Firmware update is required to perform this operation.<p>The installed "
           "firmware is not compatible with this version of Dalvor.");
    const CVersion reported = *module.GetReleaseVersion();
    const CVersion known = catalogue.KnownRelease(module);
    const QString gap = CatalogueGap(catalogue, module, resourceFolder);
    const QString tail = gap.isEmpty() ? QString() : "<p>" + gap.toHtmlEscaped();
    if (known.IsSet()) {
        return firmware +
               Tr("<p>The converter reports release %1; LUT transfers need release 2.0 or later.")
                   .arg(known.GetVersionStr()) +
               tail;
    }
    if (!reported.IsSet()) {
        // Nothing tells the release: say so rather than ask for an update on a guess.
        return Tr("<p><b>Dalvor cannot tell whether this converter's firmware takes LUT "
                  "transfers.<p>The converter reports no release version; LUT transfers need "
                  "release 2.0 or later. A firmware update from the Update tab records the "
                  "release in the converter.") +
               tail;
    }
    // The catalogue names versions and the module's are not those of its release.
    return firmware + Tr("<p>The converter's firmware versions are not those the catalogue "
                         "names for release %1.")
                          .arg(reported.GetVersionStr());
}

} // namespace release_facts
