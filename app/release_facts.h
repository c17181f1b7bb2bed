// What the program knows of a connected module's release: whether the KAVELO's LUT commands are
// offered, whether its LUT flash is erased in bulk before an update, and what the user is told
// where the release cannot be known.
//
// Where the catalogue names firmware versions, the release it validates decides. Where it
// names none (the shipped catalogue), the release the module itself reports decides; a module
// that reports none is never taken as older than 2.0, and nothing destructive is done on it.
#pragma once

#include <QString>

class CAssemblies;
class CModuleType;

namespace release_facts {

// The module's known release is 2.0 or later: its LUT flash takes the slot transfers.
bool TakesLutTransfers(const CAssemblies& catalogue, const CModuleType& module);
// The module's known release is below 2.0: its LUT flash is erased in bulk before an update.
// False for a module whose release nothing tells.
bool KnownBeforeLutFlashRelease(const CAssemblies& catalogue, const CModuleType& module);

// Where the catalogue names no versions: what the user is told of it, naming the catalogue
// file and the resource folder the program reads. Empty where the catalogue names versions.
QString CatalogueGap(const CAssemblies& catalogue, const CModuleType& module,
                     const QString& resourceFolder);
// Why the module's release shows as unknown: it reports none, the catalogue names no versions
// to check it by, or the parts of its firmware that are not those of its release (with what the
// module reports and the release names). Empty where the release is known.
QString UnknownReleaseReason(const CAssemblies& catalogue, const CModuleType& module,
                             const QString& resourceFolder);
// The caption's short form of an unknown release: "Unknown", with the release the module
// reports where the catalogue names no versions to check it by.
QString UnknownReleaseCaption(const CAssemblies& catalogue, const CModuleType& module);
// The text of a refused LUT command (rich text): the firmware text, then what is known or
// unknown of the release and, where the catalogue is the reason, what the user can do.
QString LutRefusal(const CAssemblies& catalogue, const CModuleType& module,
                   const QString& resourceFolder);

} // namespace release_facts
