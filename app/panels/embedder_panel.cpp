// The embedder panel pattern, shared by every embedder panel: the labels of the embedder forms
// are found by their names, which the forms share, and filled from one status.
#include "embedder_panel.h"

#include "run_mode.h"
#include "status_widgets.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// A coloured label and the status text it shows.
struct ColouredLabel {
    const char* name;
    // A plain function pointer is enough because the rows' lambdas capture nothing, so the table
    // holds no state of a panel.
    StatusText (*text)(const EmbedderStatus&);
};
// The position of a row is its key: entry i of mColoured is the label of row i here, and
// ShowStatus pairs the two by index.
const ColouredLabel kColoured[] = {
    {"mImageSdiInFormatLabel", [](const EmbedderStatus& s) { return s.imageSdiInFormat; }},
    {"mImageSdiOutFormatLabel", [](const EmbedderStatus& s) { return s.imageSdiOutFormat; }},
    {"mImageSfpInFormatLabel", [](const EmbedderStatus& s) { return s.imageSfpInFormat; }},
    {"mImageSelectedInputLabel", [](const EmbedderStatus& s) { return s.imageSelectedInput; }},
    {"mAudioLinkABStatusLabel", [](const EmbedderStatus& s) { return s.audioLinkABStatus; }},
    {"mAudioInEmbeddedStatusLabel",
     [](const EmbedderStatus& s) { return s.audioInEmbeddedStatus; }},
    {"mEmbInGrpPresentStatusLabel",
     [](const EmbedderStatus& s) { return s.embInGrpPresentStatus; }},
    {"mSfpEmbInGrpPresentStatusLabel",
     [](const EmbedderStatus& s) { return s.sfpEmbInGrpPresentStatus; }},
    {"mEmbOutGrpPresentStatusLabel",
     [](const EmbedderStatus& s) { return s.embOutGrpPresentStatus; }},
    {"mAESInStatusLabel", [](const EmbedderStatus& s) { return s.aesInStatus; }},
    {"mAESCh12InStatusLabel", [](const EmbedderStatus& s) { return s.aesInPair[0]; }},
    {"mAESCh34InStatusLabel", [](const EmbedderStatus& s) { return s.aesInPair[1]; }},
    {"mAESCh56InStatusLabel", [](const EmbedderStatus& s) { return s.aesInPair[2]; }},
    {"mAESCh78InStatusLabel", [](const EmbedderStatus& s) { return s.aesInPair[3]; }},
    {"mAudioOutStatusLabel", [](const EmbedderStatus& s) { return s.audioOutStatus; }},
};

// An uncoloured label and its text; an empty text leaves the label as it is.
struct PlainLabel {
    const char* name;
    QString (*text)(const EmbedderStatus&);
};
// The four AES output labels all show the one aesOutPair text, while each SRC label has its own
// entry of srcMode.
const PlainLabel kPlain[] = {
    {"mAESCh12OutStatusLabel", [](const EmbedderStatus& s) { return s.aesOutPair; }},
    {"mAESCh34OutStatusLabel", [](const EmbedderStatus& s) { return s.aesOutPair; }},
    {"mAESCh56OutStatusLabel", [](const EmbedderStatus& s) { return s.aesOutPair; }},
    {"mAESCh78OutStatusLabel", [](const EmbedderStatus& s) { return s.aesOutPair; }},
    {"mSrc12Label", [](const EmbedderStatus& s) { return s.srcMode[0]; }},
    {"mSrc34Label", [](const EmbedderStatus& s) { return s.srcMode[1]; }},
    {"mSrc56Label", [](const EmbedderStatus& s) { return s.srcMode[2]; }},
    {"mSrc78Label", [](const EmbedderStatus& s) { return s.srcMode[3]; }},
};

// A lamp and its picture.
const PlainLabel kPictures[] = {
    {"mImageLed1IconLabel", [](const EmbedderStatus& s) { return s.imageLed1Icon; }},
    {"mImageLed1SfpIconLabel", [](const EmbedderStatus& s) { return s.imageLed1SfpIcon; }},
    {"mSdiInLedSD", [](const EmbedderStatus& s) { return s.sdiInLedSD; }},
    {"mSdiInLedHD", [](const EmbedderStatus& s) { return s.sdiInLedHD; }},
};

// N is deduced from the table, so a row added there is looked up and shown with no count to
// adjust.
template <class Row, std::size_t N>
std::vector<QLabel*> FindLabels(const QWidget* page, const Row (&rows)[N]) {
    std::vector<QLabel*> labels;
    // A label the form lacks is stored as null, not skipped: leaving it out would shift the later
    // labels onto the wrong rows.
    for (const Row& row : rows)
        labels.push_back(page->findChild<QLabel*>(QLatin1String(row.name)));
    return labels;
}

} // namespace

EmbedderPanel::EmbedderPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

EmbedderPanel::~EmbedderPanel() = default;

void EmbedderPanel::InitEmbedderForm(const SharedTabs& tabs, QWidget* debugTab,
                                     std::initializer_list<const char*> statusShown) {
    InitSharedTabs(tabs, true);
    mDebugTabIndex = KeepDeveloperTab(debugTab);
    const QWidget* page = Page();
    // SetEnableState uses these labels without a null test, so each name given must exist in the
    // form. They are appended, so a second call would list them twice.
    for (const char* name : statusShown)
        mStatusShown.push_back(page->findChild<QLabel*>(QLatin1String(name)));
    mColoured = FindLabels(page, kColoured);
    mPlain = FindLabels(page, kPlain);
    mPictures = FindLabels(page, kPictures);
    mAesInImage = page->findChild<QLabel*>(QStringLiteral("mAESInImageLabel"));
    // This label is also a row of kColoured: the table sets its text and colour, this pointer its
    // visibility.
    mHancNotice = page->findChild<QLabel*>(QStringLiteral("mAudioInEmbeddedStatusLabel"));
    mFpgaVersion = page->findChild<QLabel*>(QStringLiteral("mFpgaVersionData"));
}

void EmbedderPanel::Update() {
    RefreshSharedTabs();
    // The controls show the model only between firmware updates.
    if (!Host().EngineBusy())
        mControls.Refresh();
    // One flag drives both the controls and the status labels here, whereas UpdateStatus can
    // disable the controls and still show the labels.
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    // While the configuration is good the status refresh decides: it shows the notice while
    // the DIP switch has taken control away.
    if (!valid)
        Host().SetOfflineNoticeVisible(false);
}

void EmbedderPanel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    // The first label stands for all: if it is already as asked, the rest are left alone. With
    // showStatus true and the label not hidden, false != true returns; with it hidden, true !=
    // true fails and the loop runs. isHidden gives the label's own state, where isVisible would
    // also be false on a tab that is not current.
    if (mStatusShown.empty() || mStatusShown.front()->isHidden() != showStatus)
        return;
    for (QLabel* label : mStatusShown)
        label->setVisible(showStatus);
}

StatusReads EmbedderPanel::StatusPlan() {
    // Status registers 0 to 63 in two reads, both always asked for.
    return StatusReads::InReadsOf(32, 64);
}

void EmbedderPanel::UpdateStatus(bool registersRead) {
    EmbedderStatus s;
    // The busy test comes first, so the model is not asked for its status while the engine works.
    if (Host().EngineBusy() || !DescribeStatus(registersRead, s))
        return;
    // The lock-out is unknown after a failed read: the controls stay as the configuration
    // left them.
    if (registersRead) {
        // A lock-out disables the controls even when the configuration is valid; the status labels
        // stay shown, as the read was good.
        SetEnableState(s.lockedOut ? false : Host().ConfigValid(), true);
        Host().SetOfflineNoticeVisible(s.lockedOut);
    }
    // Reached after a failed read too, when the labels show what the panel describes without a
    // decoding.
    ShowStatus(s);
    // The index test matters because a tab widget without pages reports -1, which would equal the
    // index of a removed Debug page.
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        Widgets().tabs->currentIndex() == mDebugTabIndex && mFpgaVersion != nullptr) {
        mFpgaVersion->setText(s.fpgaVersion);
    }
}

void EmbedderPanel::ShowStatus(const EmbedderStatus& s) {
    // The bound is the label list, which is empty until InitEmbedderForm has run.
    for (std::size_t i = 0; i < mColoured.size(); ++i) {
        if (QLabel* label = mColoured[i]) {
            const StatusText text = kColoured[i].text(s);
            label->setText(text.text);
            SetStatusColor(label, text.ok, text.automatic);
        }
    }
    // The image label carries no text of its own here; it takes the colour of the AES input
    // status.
    if (mAesInImage != nullptr)
        SetStatusColor(mAesInImage, s.aesInStatus.ok, s.aesInStatus.automatic);
    if (mHancNotice != nullptr)
        mHancNotice->setVisible(s.audioInEmbeddedVisible);
    for (std::size_t i = 0; i < mPlain.size(); ++i) {
        const QString text = kPlain[i].text(s);
        if (mPlain[i] != nullptr && !text.isEmpty())
            mPlain[i]->setText(text);
    }
    // Unlike the plain texts, an empty picture name is not filtered out but handed to ShowPicture.
    for (std::size_t i = 0; i < mPictures.size(); ++i) {
        if (mPictures[i] != nullptr)
            ShowPicture(mPictures[i], kPictures[i].text(s));
    }
}
