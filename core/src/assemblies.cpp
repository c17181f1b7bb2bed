// Release catalogue of one module type: its released builds and the choice of a release.
#include "assemblies.h"

#include "assemblies_xml_if.h"
#include "assembly_xml_if.h"
#include "module_type.h"

#include <QList>

#include <algorithm>

void CAssemblies::LoadDefinitions(const CAssembliesXMLIF& reader) {
    m_assemblies.clear();
    QList<CAssemblyXMLIF*> assemblies;
    reader.GetListOfAssemblies(assemblies);
    for (const CAssemblyXMLIF* assemblyReader : assemblies) {
        CAssembly& assembly = m_assemblies[assemblyReader->GetID()];
        assembly = CAssembly(); // nothing of an earlier assembly of the same id is kept
        assembly.LoadDefinitions(*assemblyReader);
    }
    qDeleteAll(assemblies);
}

const CAssembly* CAssemblies::GetAssembly(unsigned char id) const {
    const auto it = m_assemblies.find(id);
    return it == m_assemblies.end() ? nullptr : &it->second;
}

const CAssembly* CAssemblies::GetAssembly(const CVersion& release) const {
    if (!release.IsSet())
        return GetAssembly();
    for (const auto& entry : m_assemblies) {
        if (*entry.second.GetReleaseVersion() == release)
            return &entry.second;
    }
    return nullptr;
}

const CAssembly* CAssemblies::GetAssembly() const {
    const CAssembly* best = nullptr;
    for (const auto& entry : m_assemblies) {
        if (best == nullptr || *entry.second.GetReleaseVersion() > *best->GetReleaseVersion())
            best = &entry.second;
    }
    return best;
}

void CAssemblies::GetNumericallySortedList(QString, std::vector<unsigned char>& ids) const {
    std::vector<SortData> order;
    order.reserve(m_assemblies.size());
    for (const auto& entry : m_assemblies)
        order.push_back({entry.second.GetReleaseVersion()->GetSortValue(), entry.first});
    std::stable_sort(order.begin(), order.end());
    // Each id goes to the front in turn, so the list ends newest first.
    for (const SortData& data : order)
        ids.insert(ids.begin(), data.id);
}

const CAssembly* CAssemblies::GetAssembly(const CVersion& release,
                                          const QString& boardAssembly) const {
    CVersion target = release;
    if (!target.IsSet()) {
        std::vector<unsigned char> ids;
        GetNumericallySortedList(QString(), ids);
        if (ids.empty())
            return nullptr;
        target = *m_assemblies.at(ids.front()).GetReleaseVersion();
    }

    std::vector<const CAssembly*> candidates;
    for (const auto& entry : m_assemblies) {
        if (*entry.second.GetReleaseVersion() == target)
            candidates.push_back(&entry.second);
    }
    if (candidates.empty())
        return nullptr;

    if (boardAssembly.isEmpty() && candidates.size() == 1)
        return candidates.front();
    if (!boardAssembly.isEmpty()) {
        for (const CAssembly* candidate : candidates) {
            if (candidate->GetBoardAssemblyNumber() == boardAssembly)
                return candidate;
        }
    }
    for (const CAssembly* candidate : candidates) {
        if (candidate->GetBoardAssemblyNumber().isEmpty())
            return candidate;
    }
    return nullptr;
}

CVersion CAssemblies::ValidateReleaseVersion(const CModuleType& module) const {
    const Verdict verdict = Judge(module);
    return verdict == Verdict::kMatches || verdict == Verdict::kUnchecked
               ? *module.GetReleaseVersion()
               : CVersion::GetNullVersion();
}

bool CAssemblies::CanMatchRelease(const CModuleType& module) const {
    return Judge(module) != Verdict::kNeverMatches;
}

bool CAssemblies::NamesVersions() const {
    return std::any_of(m_assemblies.begin(), m_assemblies.end(), [](const auto& entry) {
        const CAssembly& assembly = entry.second;
        std::vector<unsigned char> fpgaIds;
        assembly.GetFPGAIDList(fpgaIds);
        return assembly.GetZevaZadaVersion()->IsSet() || assembly.GetCNCAppVersion()->IsSet() ||
               !fpgaIds.empty();
    });
}

CVersion CAssemblies::KnownRelease(const CModuleType& module) const {
    if (!NamesVersions()) {
        const CVersion reported = *module.GetReleaseVersion();
        return reported.IsSet() ? reported : CVersion::GetNullVersion();
    }
    return ValidateReleaseVersion(module);
}

CAssemblies::Verdict CAssemblies::Judge(const CModuleType& module) const {
    const CVersion release = *module.GetReleaseVersion();
    if (!release.IsSet())
        return Verdict::kNeverMatches;
    if (!HoldsRelease(release))
        return Verdict::kUnchecked; // a release the catalogue does not know passes unchecked
    const std::vector<Difference> differences = Differences(module);
    if (differences.empty())
        return Verdict::kMatches;
    // A re-read of the FPGA and LUT versions leaves the other parts as they are; and a build
    // that names no version for one of the module's FPGAs or LUTs matches no version at all.
    const bool lasting =
        std::any_of(differences.begin(), differences.end(), [](const Difference& difference) {
            return (difference.part != Difference::kFpga &&
                    difference.part != Difference::kLookupTable) ||
                   difference.named.isEmpty();
        });
    return lasting ? Verdict::kNeverMatches : Verdict::kVersionsDiffer;
}

bool CAssemblies::HoldsRelease(const CVersion& release) const {
    return std::any_of(m_assemblies.begin(), m_assemblies.end(), [&release](const auto& entry) {
        return *entry.second.GetReleaseVersion() == release;
    });
}

std::vector<CAssemblies::Difference> CAssemblies::Differences(const CModuleType& module) const {
    const CVersion release = *module.GetReleaseVersion();
    if (!release.IsSet() || !HoldsRelease(release))
        return {};
    // The build meant for this module's board assembly decides, not merely the first build of
    // the release: with builds for B-1 and B-2, a B-2 module is judged against the B-2 build.
    const CAssembly* assembly = GetAssembly(release, module.GetBoardAssembly());
    if (assembly == nullptr)
        return {{Difference::kBuild, 0, 0, module.GetBoardAssembly(), QString()}};

    const auto text = [](const CVersion& version) {
        return version.IsSet() ? version.GetVersionStr() : QString();
    };
    std::vector<Difference> differences;
    if (*module.GetZevaZadaVersion() != *assembly->GetZevaZadaVersion())
        differences.push_back({Difference::kBootLoader, 0, 0, text(*module.GetZevaZadaVersion()),
                               text(*assembly->GetZevaZadaVersion())});
    if (*module.GetCNCAppVersion() != *assembly->GetCNCAppVersion())
        differences.push_back({Difference::kControlApplication, 0, 0,
                               text(*module.GetCNCAppVersion()),
                               text(*assembly->GetCNCAppVersion())});
    const QString& board = assembly->GetBoardAssemblyNumber();
    if (!board.isEmpty() && module.GetBoardAssembly() != board)
        differences.push_back({Difference::kBoardAssembly, 0, 0, module.GetBoardAssembly(), board});

    const auto differs = [](const CVersion& named, const CVersion& reported) {
        return !named.IsSet() || named != reported;
    };
    std::vector<unsigned char> fpgaIds;
    module.GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        const CFPGAInfo* fpga = module.GetFPGAInfo(fpgaId);
        const CVersion fpgaVersion = assembly->GetFPGAVersion(fpgaId);
        if (differs(fpgaVersion, *fpga->GetVersion()))
            differences.push_back(
                {Difference::kFpga, fpgaId, 0, text(*fpga->GetVersion()), text(fpgaVersion)});
        std::vector<unsigned char> lutIds;
        fpga->GetLUTIDList(lutIds);
        for (unsigned char lutId : lutIds) {
            const CVersion lutVersion = assembly->GetLUTVersion(fpgaId, lutId);
            const CVersion& reported = *fpga->GetLUT(lutId)->GetVersion();
            if (differs(lutVersion, reported))
                differences.push_back(
                    {Difference::kLookupTable, fpgaId, lutId, text(reported), text(lutVersion)});
        }
    }
    return differences;
}
