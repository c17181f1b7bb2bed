// ZUN status display: the status register image decoded into the panel's labels.
#pragma once

#include "roi_status.h"

// Everything the ZUN panel shows of one status refresh that the registers alone decide, named
// after its labels. The input labels' texts while connected, the region and the SDI audio
// label follow the panel's own state and are not here.
struct ZunStatus : RoiSignalStatus {
    StatusText imageDviInAudio; // "No audio", "Audio 2Ch", "Audio 8Ch"
    StatusText imageDviOutEnabled;
};

ZunStatus DecodeZunStatus(const RegisterImage& image);

// The input kind and frame rate from registers 53 to 56: "HDMI 59.94Hz", "HDMI 60Hz",
// "DVI 60Hz"; a frame period of 0 (no input timing) gives no rate, "HDMI --Hz".
QString ZunInputProtocolString(const RegisterImage& image);
// The SDI audio source label for an index of the audio input menu.
QString ZunSdiOutAudioText(int audioMenuIndex);
