// The HDR mastering metadata of a model on the settings table: the twelve values with their
// limits, the custom gamut kept as texts (saved in presets, never sent) and the HDR tab's flags.
// Written once for every model with an HDR tab: the model derives from
// CHdrSettings<Model, its block class> and names its rows (kX0 .. kWhiteY in HdrField order,
// kMaxLum .. kMaxFall, kCustomSel, kAllowCustom, kLoadCustom), which it makes visible to the
// template by friendship.
#pragma once

#include "hdr_metadata.h"
#include "setting_field.h"

#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <cstddef>

// A 16-bit value at block bytes low and low + 1, low byte first.
constexpr SettingField HdrValueRow(const char* key, int factory, int low) {
    return SettingField{key, factory, {{low, 0, 8, 0}, {low + 1, 0, 8, 8}}};
}

// The preset key of a saved custom chromaticity text ("_savedDigitalPrimariesX0" ..
// "_savedWhitePointY").
QString SavedChromaticityKey(HdrField field);

template <class Model, class Block>
class CHdrSettings : public Block {
public:
    // Also brings back the factory custom gamut texts (DCI-P3 primaries, D65 white point).
    void ClearToFactoryDefaults() override {
        Block::ClearToFactoryDefaults();
        for (int i = 0; i < kChromaticityCount; ++i)
            m_saved[i] = QLatin1String(kGamutDciP3D65.texts[i]);
    }
    // The settings and the custom gamut texts; the chromaticities themselves are not saved.
    void Save(QSettings& settings) const override {
        Block::Save(settings);
        for (int i = 0; i < kChromaticityCount; ++i)
            settings.setValue(SavedChromaticityKey(HdrField(i)), m_saved[i]);
    }
    // The custom gamut texts, under their preset keys.
    QVariantMap KeptBesidesBlock() const override {
        QVariantMap kept;
        for (int i = 0; i < kChromaticityCount; ++i)
            kept.insert(SavedChromaticityKey(HdrField(i)), m_saved[i]);
        return kept;
    }
    void PutBackBesidesBlock(const QVariantMap& kept) override {
        for (int i = 0; i < kChromaticityCount; ++i) {
            const QString key = SavedChromaticityKey(HdrField(i));
            if (kept.contains(key))
                m_saved[i] = kept.value(key).toString();
        }
    }
    void Load(QSettings& settings) override {
        Block::Load(settings);
        for (int i = 0; i < kChromaticityCount; ++i) {
            const QString key = SavedChromaticityKey(HdrField(i));
            if (settings.contains(key))
                m_saved[i] = settings.value(key).toString();
            else
                this->NoteMissingKey(key);
        }
    }

    // The HDR metadata, each stored only, as its magnitude limited to 50000 (chromaticities)
    // or 65535 (luminance values).
    int GetHdrValue(HdrField field) const { return this->Value(HdrRow(field)); }
    void SetHdrValue(HdrField field, int value) {
        this->Store(HdrRow(field), LimitHdrValue(field, value), false);
    }
    int getDigitalPrimariesX0() const { return GetHdrValue(kHdrX0); }
    int getDigitalPrimariesY2() const { return GetHdrValue(kHdrY2); }
    int getWhitePointX() const { return GetHdrValue(kHdrWhiteX); }
    int getWhitePointY() const { return GetHdrValue(kHdrWhiteY); }
    int getMaxDispLum() const { return GetHdrValue(kHdrMaxLum); }
    int getMinDispLum() const { return GetHdrValue(kHdrMinLum); }
    int getMaxCll() const { return GetHdrValue(kHdrMaxCll); }
    int getMaxFall() const { return GetHdrValue(kHdrMaxFall); }
    void setDigitalPrimariesX0(int value) { SetHdrValue(kHdrX0, value); }
    void setDigitalPrimariesY2(int value) { SetHdrValue(kHdrY2, value); }
    void setWhitePointX(int value) { SetHdrValue(kHdrWhiteX, value); }
    void setWhitePointY(int value) { SetHdrValue(kHdrWhiteY, value); }
    void setMaxDispLum(int value) { SetHdrValue(kHdrMaxLum, value); }
    void setMinDispLum(int value) { SetHdrValue(kHdrMinLum, value); }
    void setMaxCll(int value) { SetHdrValue(kHdrMaxCll, value); }
    void setMaxFall(int value) { SetHdrValue(kHdrMaxFall, value); }

    // The custom gamut as texts, saved in presets but never sent.
    void savePrimaries(QString x0, QString x1, QString x2, QString y0, QString y1, QString y2,
                       QString wx, QString wy) {
        m_saved = {x0, y0, x1, y1, x2, y2, wx, wy};
    }
    // The text saved under "x0", "x1", "x2", "y0", "y1", "y2", "wx" or "wy" (exactly so);
    // "0.0001" for any other name.
    QString getPrimary(QString name) const {
        for (int i = 0; i < kChromaticityCount; ++i)
            if (name == ChromaticityName(HdrField(i)))
                return m_saved[i];
        return QStringLiteral("0.0001");
    }

    // The HDR tab's flags: kept by the model, neither sent nor saved, left by the factory
    // reset. Setting allow-custom or load-custom also writes the whole block.
    void setCustomGamutSel(bool on) { this->Store(Model::kCustomSel, on ? 1 : 0, false); }
    bool getCustomGamutSel() const { return this->Value(Model::kCustomSel) != 0; }
    void SetAllowCustomG(bool on) { this->Store(Model::kAllowCustom, on ? 1 : 0); }
    bool GetAllowCustomG() const { return this->Value(Model::kAllowCustom) != 0; }
    void SetLoadCustomGamuts(bool on) { this->Store(Model::kLoadCustom, on ? 1 : 0); }
    bool GetLoadCustomGamuts() const { return this->Value(Model::kLoadCustom) != 0; }

    // The module's gamut was taken as the custom one (at the first refresh of the model, when
    // load-custom was set): kept by the model alone, never sent, saved or rolled back by a
    // refused write, so that a model is asked that once.
    void SetGamutTaken() { m_gamutTaken = true; }
    bool GetGamutTaken() const { return m_gamutTaken; }

    // Writes the whole block by the configuration-block path.
    void FlushConfig() { this->Set(); }

protected:
    using Block::Block;

    bool HoldsOwnKey(const QSettings& settings) const override {
        for (int i = 0; i < kChromaticityCount; ++i)
            if (settings.contains(SavedChromaticityKey(HdrField(i))))
                return true;
        return Block::HoldsOwnKey(settings);
    }

private:
    static std::size_t HdrRow(HdrField field) {
        return IsChromaticity(field) ? std::size_t(Model::kX0) + field
                                     : std::size_t(Model::kMaxLum) + field - kHdrMaxLum;
    }

    ChromaticityTexts m_saved; // the custom gamut, in HdrField order
    bool m_gamutTaken = false;
};
