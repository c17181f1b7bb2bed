// Reads simulator settings from a small JSON document (the qyrsim settings file).
#include "sim_settings_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace {

// Turns a JSON document into settings, working on a copy that replaces the caller's settings only
// at the very end, so a failed read changes nothing there. Reader's helpers each look up one key:
// an absent key leaves the target as it was and counts as success, while a bad value stores a
// message in error and gives false. Callers can therefore chain them with && and stop at the first
// failure, whose message is the one reported.
struct Reader {
    QString error;

    bool number(const QJsonObject& o, const char* key, quint32& out, quint32 max) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        // Stays false for null, booleans, arrays and objects, so these fail instead of passing for
        // an absent key.
        bool ok = false;
        qulonglong n = 0;
        if (v.isDouble()) {
            // Range first: converting a double beyond the integer's range is undefined.
            const double d = v.toDouble();
            ok = d >= 0 && d <= double(max) && d == std::floor(d);
            n = ok ? qulonglong(d) : 0;
        } else if (v.isString()) {
            const QString s = v.toString();
            // Only a lower-case 0x selects base 16: "0x10" gives 16, "010" gives 10, and "0X10"
            // fails as a decimal.
            n = s.startsWith(QLatin1String("0x")) ? s.mid(2).toULongLong(&ok, 16)
                                                  : s.toULongLong(&ok, 10);
        }
        if (!ok || n > max)
            return fail(QStringLiteral("%1: not a number up to %2").arg(key).arg(max));
        out = quint32(n);
        return true;
    }
    template <typename T>
    bool num(const QJsonObject& o, const char* key, T& out) {
        quint32 n = out;
        // The target's type sets the limit. For quint8, ~T(0) is the int -1 and the cast back to T
        // makes it 255, so 256 is refused instead of being cut to 0.
        if (!number(o, key, n, quint32(T(~T(0)))))
            return false;
        out = T(n);
        return true;
    }
    bool version(const QJsonObject& o, const char* key, SimVersion& out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        // toString() gives an empty text for anything but a string, so a bare number 1.2 fails
        // here; the version must be quoted.
        if (!simVersionFromText(v.toString(), out))
            return fail(QStringLiteral("%1: not a version such as \"1.2\"").arg(key));
        return true;
    }
    bool optionalVersion(const QJsonObject& o, const char* key, std::optional<SimVersion>& out) {
        if (!o.contains(QLatin1String(key)))
            return true;
        // Parsed into a local first, so that a bad text does not leave a value in an optional that
        // was empty.
        SimVersion v;
        if (!version(o, key, v))
            return false;
        out = v;
        return true;
    }
    // Text as UTF-8 under `key`, or raw bytes in hexadecimal under `key` + "Hex".
    bool bytes(const QJsonObject& o, const char* key, QByteArray& out) {
        const QString k = QLatin1String(key);
        if (o.contains(k))
            out = o.value(k).toString().toUtf8();
        // Read last, so the hexadecimal form wins when both keys are present.
        return hex(o, k + QLatin1String("Hex"), out);
    }
    bool hex(const QJsonObject& o, const QString& key, QByteArray& out) {
        if (!o.contains(key))
            return true;
        const QString text = o.value(key).toString();
        const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
        // fromHex() reports no error but skips what is not a digit, so the sizes are compared:
        // "zz" gives 0 bytes for 2 characters and "123" gives 2 bytes for 3, and both fail.
        if (bytes.size() * 2 != text.size())
            return fail(QStringLiteral("%1: not hexadecimal bytes").arg(key));
        out = bytes;
        return true;
    }
    bool fail(const QString& text) {
        error = text;
        return false;
    }
};

} // namespace

bool simVersionFromText(const QString& text, SimVersion& version) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    const uint major = parts[0].toUInt(&ok1), minor = parts[1].toUInt(&ok2);
    // The parts are whole numbers, not decimals: "1.10" has minor 10. An empty part, as in "1.",
    // fails in toUInt(), and the limit of 255 keeps the casts below from cutting a number short.
    if (!ok1 || !ok2 || major > 255 || minor > 255)
        return false;
    version = SimVersion{quint8(major), quint8(minor)};
    return true;
}

bool simSettingsFromJson(const QByteArray& json, SimSettings& settings, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    Reader r;
    // Each return below goes through here so that the message reaches the caller. error may be
    // null, and it is left alone on success.
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = r.error;
        return ok;
    };
    if (!doc.isObject()) {
        // A well-formed document that holds an array has no parse error, so it needs a message of
        // its own.
        r.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                               : QStringLiteral("not an object");
        return done(false);
    }
    const QJsonObject o = doc.object();
    SimSettings s = settings;
    SimIdentity& id = s.identity;
    if (o.contains(QLatin1String("running"))) {
        const QString running = o.value(QLatin1String("running")).toString();
        if (running != QLatin1String("app") && running != QLatin1String("boot"))
            return done(r.fail(QStringLiteral("running: \"app\" or \"boot\"")));
        id.running = running == QLatin1String("app") ? kSimApplication : kSimBootLoader;
    }
    bool ok =
        r.num(o, "moduleType", id.moduleType) && r.version(o, "bootVersion", id.bootVersion) &&
        r.version(o, "appVersion", id.appVersion) && r.bytes(o, "serial", id.serial) &&
        r.bytes(o, "boardAssembly", id.boardAssembly) && r.bytes(o, "name", id.name) &&
        r.version(o, "release", id.release) && r.num(o, "protocolVersion", s.protocolVersion) &&
        r.num(o, "packetSize", s.packetSize) &&
        r.optionalVersion(o, "appVersionAfterWrite", s.appVersionAfterWrite);
    if (!ok)
        return done(false);
    // Read with number() and an explicit limit of one hour, because the field is a signed int, for
    // which num() would work out a limit of 0xFFFFFFFF.
    quint32 silence = quint32(s.rebootSilenceMs);
    if (!r.number(o, "rebootSilenceMs", silence, 3600000))
        return done(false);
    s.rebootSilenceMs = int(silence);
    // toBool() falls back on the current value for an absent key and also for another type, so
    // "true" in quotes changes nothing and raises no error.
    s.pacing = o.value(QLatin1String("pacing")).toBool(s.pacing);
    s.rebootAfterAppWrite =
        o.value(QLatin1String("rebootAfterAppWrite")).toBool(s.rebootAfterAppWrite);

    // An absent key gives an empty array, so this loop and the ones for the lists below do nothing
    // and the entries already in the settings stay.
    for (const QJsonValue& fv : o.value(QLatin1String("fpgas")).toArray()) {
        const QJsonObject f = fv.toObject();
        quint8 fpgaId = 0;
        SimFpga fpga;
        ok = r.num(f, "id", fpgaId) && r.num(f, "interface", fpga.iface) &&
             r.num(f, "deviceId", fpga.deviceId) &&
             r.num(f, "versionAddress", fpga.versionAddress) &&
             r.num(f, "imageInterface", fpga.imageIface) &&
             r.num(f, "imageDeviceId", fpga.imageDeviceId) &&
             r.num(f, "imageStartAddress", fpga.imageStartAddress) &&
             r.version(f, "version", fpga.version) &&
             r.optionalVersion(f, "versionAfterWrite", fpga.versionAfterWrite);
        if (!ok)
            return done(false);
        for (const QJsonValue& lv : f.value(QLatin1String("luts")).toArray()) {
            const QJsonObject l = lv.toObject();
            quint8 lutId = 0;
            SimLut lut;
            ok = r.num(l, "id", lutId) && r.num(l, "deviceId", lut.lutDeviceId) &&
                 r.num(l, "startAddress", lut.startAddress) &&
                 r.num(l, "registerAddress", lut.registerAddress) &&
                 r.version(l, "version", lut.version) &&
                 r.optionalVersion(l, "versionAfterWrite", lut.versionAfterWrite);
            if (!ok)
                return done(false);
            fpga.luts[lutId] = lut;
        }
        // Replaces any entry with this id whole, lookup tables included. Fields left out of the
        // JSON take SimFpga's defaults, not the earlier entry's values, and an entry without an id
        // lands at 0.
        s.fpgas[fpgaId] = fpga;
    }
    for (const QJsonValue& bv : o.value(QLatin1String("configBlocks")).toArray()) {
        const QJsonObject b = bv.toObject();
        quint8 fpgaId = 0, blockId = 0;
        QByteArray contents;
        if (!r.num(b, "fpga", fpgaId) || !r.num(b, "block", blockId) ||
            !r.hex(b, QStringLiteral("hex"), contents))
            return done(false);
        s.configBlocks[{fpgaId, blockId}] = contents;
    }
    for (const QJsonValue& rv : o.value(QLatin1String("registers")).toArray()) {
        const QJsonObject g = rv.toObject();
        quint8 iface = 0, dev = 0;
        quint32 address = 0;
        QByteArray bytes;
        if (!r.num(g, "interface", iface) || !r.num(g, "deviceId", dev) ||
            !r.num(g, "address", address) || !r.hex(g, QStringLiteral("hex"), bytes))
            return done(false);
        // Lays the bytes over what is already stored, so where entries overlap the later one wins.
        // "0102" at address 0 sets registers 0 and 1 only.
        s.registers.write(iface, dev, address, bytes);
    }
    for (const QJsonValue& wv : o.value(QLatin1String("bankedWindows")).toArray()) {
        const QJsonObject w = wv.toObject();
        SimBankedWindow window;
        if (!r.num(w, "interface", window.iface) || !r.num(w, "deviceId", window.deviceId) ||
            !r.num(w, "selector", window.selector) || !r.num(w, "window", window.window) ||
            !r.num(w, "width", window.width))
            return done(false);
        for (const QJsonValue& bv : w.value(QLatin1String("banks")).toArray()) {
            const QJsonObject b = bv.toObject();
            quint8 select = 0;
            QByteArray bytes;
            if (!r.num(b, "select", select) || !r.hex(b, QStringLiteral("hex"), bytes))
                return done(false);
            window.banks[select] = bytes;
        }
        // Appended, where FPGAs and blocks replace by key: reading a second document into the same
        // settings adds to the windows already there. The same goes for the reactions and flags
        // below.
        s.bankedWindows.push_back(window);
    }
    for (const QJsonValue& rv : o.value(QLatin1String("writeReactions")).toArray()) {
        const QJsonObject w = rv.toObject();
        // Keys left out keep the struct's defaults, such as span 1, fillByte 0xFF and fillLength
        // 0.
        SimWriteReaction reaction;
        if (!r.num(w, "interface", reaction.iface) || !r.num(w, "deviceId", reaction.deviceId) ||
            !r.num(w, "address", reaction.address) || !r.num(w, "value", reaction.value) ||
            !r.num(w, "fillStart", reaction.fillStart) ||
            !r.num(w, "fillLength", reaction.fillLength) ||
            !r.num(w, "fillByte", reaction.fillByte) ||
            !r.num(w, "requireBits", reaction.requireBits) ||
            !r.num(w, "setBits", reaction.setBits) || !r.num(w, "span", reaction.span))
            return done(false);
        reaction.store = w.value(QLatin1String("store")).toBool(true);
        reaction.anyValue = w.value(QLatin1String("anyValue")).toBool(false);
        s.writeReactions.push_back(reaction);
    }
    for (const QJsonValue& fv : o.value(QLatin1String("computedFlags")).toArray()) {
        const QJsonObject f = fv.toObject();
        SimComputedFlag flag;
        if (!r.num(f, "interface", flag.iface) || !r.num(f, "deviceId", flag.deviceId) ||
            !r.num(f, "flag", flag.flag) || !r.num(f, "flagBit", flag.flagBit) ||
            !r.num(f, "connected", flag.connected) ||
            !r.num(f, "connectedBit", flag.connectedBit) || !r.num(f, "stored", flag.stored) ||
            !r.num(f, "live", flag.live) || !r.hex(f, QStringLiteral("masks"), flag.masks))
            return done(false);
        // The length of masks tells how many registers take part. The example in the header has
        // 13, pairing registers 26 to 38 with 59 to 71; its tenth mask, 07, covers just the low
        // three bits of 35 and 68.
        s.computedFlags.push_back(flag);
    }
    settings = s;
    return done(true);
}
