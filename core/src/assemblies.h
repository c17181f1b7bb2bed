// Release catalogue of one module type: its released builds, which one fits a module, and
// whether a module's versions are those of its release.
#pragma once

#include "assembly.h"
#include "version.h"

#include <QString>

#include <map>
#include <vector>

class CAssembliesXMLIF;
class CModuleType;

class CAssemblies {
public:
    // One entry of the release order; ordered by sort value alone.
    struct SortData {
        unsigned short sortValue = 0;
        unsigned char id = 0;
        bool operator<(const SortData& other) const { return sortValue < other.sortValue; }
    };

    // Replaces the whole catalogue with the builds the reader lists (none when it holds no
    // document); deletes every assembly reader it asks for.
    void LoadDefinitions(const CAssembliesXMLIF& reader);

    // Pointers stay valid until the catalogue is reloaded or destroyed.
    const CAssembly* GetAssembly(unsigned char id) const;
    // An unset release gives the newest build; otherwise the lowest-id build of that release.
    const CAssembly* GetAssembly(const CVersion& release) const;
    // The build of the greatest release, the lowest id among equals; null when empty.
    const CAssembly* GetAssembly() const;
    // The build of a release (the newest when unset) for a board assembly: an exact board
    // match first, else a build for any board; with no board given, a sole build of the
    // release whatever its board. Null when none qualifies.
    const CAssembly* GetAssembly(const CVersion& release, const QString& boardAssembly) const;

    // Puts the assembly ids in front of ids, newest release first (higher id first among
    // equal releases). The text is not used.
    void GetNumericallySortedList(QString, std::vector<unsigned char>& ids) const;

    // The module's release when its versions match the build that GetAssembly picks for its
    // release and board assembly, or when the catalogue has no build of that release; the
    // null version otherwise (also for a module whose release is unset).
    CVersion ValidateReleaseVersion(const CModuleType& module) const;
    // A part of a module that is not what the build of its release names.
    struct Difference {
        // kBuild: the catalogue holds the release, but no build of it for the module's board
        // assembly (reported).
        enum Part { kBuild, kBootLoader, kControlApplication, kBoardAssembly, kFpga, kLookupTable };
        Part part = kBuild;
        unsigned char fpga = 0; // kFpga and kLookupTable
        unsigned char lut = 0;  // kLookupTable
        QString reported;       // the module's version or board assembly; empty for none
        QString named;          // the build's; empty when it names none
    };
    // Why ValidateReleaseVersion does not give the module's release although the catalogue
    // holds it: the parts that differ, boot loader, control application, board assembly, then
    // each FPGA of the module with its LUTs (an FPGA or LUT the build names no version for
    // differs whatever the module reports). Empty when the module matches, when its release is
    // unset and when the catalogue holds no build of its release.
    std::vector<Difference> Differences(const CModuleType& module) const;
    // Whether the catalogue names versions the module could come to match by its FPGA and
    // LUT versions alone (those a module just booted may still report wrongly): false when the
    // module's release is unset, when the release's build for its board names no version for
    // one of its FPGAs or LUTs (the shipped catalogue names none), or when its boot-loader,
    // control-application or board assembly differ from the build's. True when it matches
    // already, or when ValidateReleaseVersion passes it unchecked.
    bool CanMatchRelease(const CModuleType& module) const;

    // Whether a build names a boot-loader, control-application or FPGA version. Without one
    // (the shipped catalogue names none) the catalogue cannot check any module's versions.
    bool NamesVersions() const;
    // The release the program may act on: ValidateReleaseVersion's answer where the catalogue
    // names versions; where it names none, the release the module itself reports (the null
    // version when it reports none), since nothing can check it and nothing contradicts it.
    CVersion KnownRelease(const CModuleType& module) const;

private:
    enum class Verdict { kMatches, kUnchecked, kVersionsDiffer, kNeverMatches };
    Verdict Judge(const CModuleType& module) const;
    bool HoldsRelease(const CVersion& release) const;

    std::map<unsigned char, CAssembly> m_assemblies;
};
