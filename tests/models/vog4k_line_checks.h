// The checks the VOG-4K line's models with an HDR tab (VOG-4K, VOG-4K-P, VOG-12G) pass alike,
// each run by a model's test on its own facts: the HDR luminance values on the wire, the
// preset rows every one of them loads, a failed read and the setters around the input mapping,
// the audio offset's byte, the bits the module owns and the custom gamut texts.
#pragma once

#include "model_test.h"

#include <QtTest>

#include <functional>
#include <initializer_list>
#include <utility>

// A model's block with the given configuration addresses holding the given bytes, as hex.
using Vog4kLineBlockOf = QString (*)(std::initializer_list<std::pair<int, int>>);

// Where a model keeps what the shared checks touch: its factory settings, its block, and the
// input mapping's field (in Values) and configuration address.
struct Vog4kLineFacts {
    const Values& factory;
    Vog4kLineBlockOf block;
    int mappingField;
    int mappingAddress;
};

// The round trip of the luminance values (fields 18 to 21), low byte first at addresses 35 to
// 42.
inline void AddVog4kLineLuminanceRow(const Vog4kLineFacts& f) {
    QTest::newRow("luminance values, low byte first")
        << With(With(With(With(f.factory, 18, 4000), 19, 50), 20, 65535), 21, 0)
        << f.block({{35, 0xA0},
                    {36, 0x0F},
                    {37, 0x32},
                    {38, 0x00},
                    {39, 0xFF},
                    {40, 0xFF},
                    {41, 0x00},
                    {42, 0x00}});
}

// The preset rows every model loads alike: an empty group is the factory, an offset no setting
// holds is refused (the -13 the model held stays), the minimum luminance at address 37.
inline void AddVog4kLineLoadRows(const Vog4kLineFacts& f) {
    QTest::newRow("empty group: factory") << QVariantMap() << f.factory << f.block({});
    QTest::newRow("offset 200 refused: -13 kept")
        << QVariantMap{{"_outputAudioDelay", 200}} << With(f.factory, 14, -13)
        << f.block({{11, 0xF3}});
    QTest::newRow("min luminance")
        << QVariantMap{{"_minDispLum", 3}} << With(f.factory, 19, 3) << f.block({{37, 0x03}});
}

// After reading mapping 1, a read of mapping 2 that fails on the status leaves mapping 1.
inline FailedRead Vog4kLineFailedRead(const Vog4kLineFacts& f) {
    return {f.block({{f.mappingAddress, 0x01}}), With(f.factory, f.mappingField, 1),
            f.block({{f.mappingAddress, 0x02}}), BlockReadFault(SimFaultKind::Status, 0x01)};
}

// Mapping 2 written alone; then HDR on (hdrOn, at hdrAddress), after which each of the flags
// not in the block (flags) and the flush write the block again.
template <class M>
SetterCase<M> Vog4kLineSetterCase(const Vog4kLineFacts& f, std::function<void(M&)> hdrOn,
                                  int hdrAddress, std::vector<std::function<void(M&)>> flags) {
    const QString hdr = f.block({{f.mappingAddress, 0x02}, {hdrAddress, 0x80}});
    SetterCase<M> c{f.block({}),
                    {{[](M& m) { m.SetInputMapping(typename M::InputMapping(2)); },
                      f.block({{f.mappingAddress, 0x02}})},
                     {hdrOn, hdr}}};
    flags.push_back([](M& m) { m.SetAllowCustomG(true); });
    flags.push_back([](M& m) { m.SetLoadCustomGamuts(false); });
    flags.push_back([](M& m) { m.FlushConfig(); });
    for (auto& flag : flags)
        c.steps.push_back({flag, hdr});
    return c;
}

// The audio offset keeps the low 8 bits of what it is given as a signed value.
template <class M>
void VerifyOffsetKeepsItsByte(int given, int kept) {
    OfflineRig rig;
    M model(*rig.engine, 0, 0);
    model.SetOutputAudioDelay(given);
    QCOMPARE(model.GetOutputAudioDelay(), kept);
}

// Bits the module owns: read in read, they go back as read when set writes written; after the
// factory reset the block is reset.
template <class M>
void VerifyModuleBits(unsigned char module, const QString& read, std::function<void(M&)> set,
                      const QString& written, const QString& reset) {
    ModelSimRig<M> rig(module, read);
    QCOMPARE(rig.connect(), 0);
    M* model = rig.model();
    QVERIFY(model);
    set(*model);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), written);
    model->ClearToFactoryDefaults();
    model->FlushConfig();
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), reset);
}

// The custom gamut texts: "WX" is no name (the factory text stands); saved in x0, x1, x2, y0,
// y1, y2, wx, wy order and named exactly; back to the factory gamut on the factory reset, which
// keeps the custom gamut choice. mark runs before the reset, kept checks the model after it.
template <class M>
void VerifyCustomGamutTexts(std::function<void(M&)> mark, std::function<void(const M&)> kept) {
    OfflineRig rig;
    M model(*rig.engine, 0, 0);
    QCOMPARE(model.getPrimary("WX"), QString("0.0001"));
    model.savePrimaries("a", "b", "c", "d", "e", "f", "g", "h");
    QStringList texts;
    for (const char* name : {"x0", "x1", "x2", "y0", "y1", "y2", "wx", "wy"})
        texts << model.getPrimary(name);
    QCOMPARE(texts, QStringList({"a", "b", "c", "d", "e", "f", "g", "h"}));
    model.setCustomGamutSel(true);
    mark(model);
    model.ClearToFactoryDefaults();
    QCOMPARE(model.getPrimary("x0"), QString("0.26500"));
    QCOMPARE(model.getPrimary("wy"), QString("0.32900"));
    QVERIFY(model.getCustomGamutSel());
    kept(model);
}
