// The window's own state, as the tests read and set it: Probe(window).mUpdateInProgress.
#pragma once

#include "firmware_update.h"
#include "info_pane.h"
#include "lut_slot_transfers.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "status_poller.h"

#include <QList>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
class QTimer;

class WindowProbe {
public:
    explicit WindowProbe(MainWindow& w)
        : mUserRunModeUi(w.mUserRunModeUi)
        , mExtendedDebugMode(w.mPokeArea->mExtendedDebugMode)
        , mDeviceNamePref(w.mInfo->mDeviceNamePref)
        , mDeviceTypePref(w.mInfo->mDeviceTypePref)
        , mDeviceAssemblyPref(w.mInfo->mDeviceAssemblyPref)
        , mDeviceSerialNumberPref(w.mInfo->mDeviceSerialNumberPref)
        , mConfigValid(w.mRefresh->mConfigValid)
        , mUpdateThreads(w.mFirmware->mUpdateThreads)
        , mStatusTimer(w.mStatus->Timer())
        , mUpdateTimer(w.mFirmware->mUpdateTimer)
        , mUpdateSerialNumber(w.mFirmware->mUpdate.mUpdateSerialNumber)
        , mLastConnectedSerialNumber(w.mConnection->mLastConnectedSerialNumber)
        , mUpdateInProgress(w.mFirmware->mUpdateInProgress)
        , mReconnecting(w.mConnection->mReconnecting)
        , mUpdateFailed(w.mFirmware->mUpdate.mUpdateFailed)
        , mForceUpdate(w.mFirmware->mUpdate.mForceUpdate)
        , mLastUpdateError(w.mFirmware->mUpdate.mLastUpdateError)
        , mLutWriteHistory(w.mLutTransfers->WriteHistory())
        , mLutReadHistory(w.mLutTransfers->ReadHistory())
        , mRegisterImage(w.mStatus->mImage)
        , mRegisterImageValid(w.mStatus->mImageValid)
        , mMacIF(w.mMacIF)
        , mCmdEngine(w.mCmdEngine)
        , mAssembly(w.mAssembly)
        , mSleepNotifier(w.mSleepNotifier)
        , mDiscoverThread(w.mConnection->mDiscoverThread)
        , mQuietSearch(w.mConnection->mQuietSearch)
        , mCNCAppThread(w.mFirmware->mCNCAppThread)
        , mReconnectThread(w.mFirmware->mReconnectThread)
        , mSetConfigHeaderThread(w.mFirmware->mSetConfigHeaderThread)
        , mFPGAThread(w.mFirmware->mFPGAThread)
        , mUpdateCleanupThread(w.mFirmware->mUpdateCleanupThread)
        , mRegisterArea(*w.mPokeArea)
        , mPokeButtons(w.mPokeArea->mPokeButtons)
        , mPokeAddressEdits(w.mPokeArea->mPokeAddressEdits)
        , mPokeValueEdits(w.mPokeArea->mPokeValueEdits)
        , mPeekValueLabels(w.mPokeArea->mPeekValueLabels)
        , mExAddressEdits(w.mPokeArea->mExAddressEdits)
        , mExValueLabels(w.mPokeArea->mExValueLabels) {}

    int& mUserRunModeUi;
    bool& mExtendedDebugMode;
    QString& mDeviceNamePref;
    QString& mDeviceTypePref;
    QString& mDeviceAssemblyPref;
    QString& mDeviceSerialNumberPref;
    bool& mConfigValid;
    QList<QThread*>& mUpdateThreads;
    QTimer* mStatusTimer;
    QTimer*& mUpdateTimer;
    QString& mUpdateSerialNumber;
    QString& mLastConnectedSerialNumber;
    bool& mUpdateInProgress;
    bool& mReconnecting;
    bool& mUpdateFailed;
    bool& mForceUpdate;
    int& mLastUpdateError;
    std::array<QString, 4>& mLutWriteHistory;
    std::array<QString, 4>& mLutReadHistory;
    RegisterImage& mRegisterImage;
    bool& mRegisterImageValid;
    CAppIF*& mMacIF;
    CCmdEngine*& mCmdEngine;
    const CAssembly*& mAssembly;
    SystemSleepNotifier*& mSleepNotifier;
    DiscoverThread& mDiscoverThread;
    bool& mQuietSearch;
    UpdateCNCAppThread& mCNCAppThread;
    ReconnectThread& mReconnectThread;
    SetConfigHeaderThread& mSetConfigHeaderThread;
    UpdateFPGAThread& mFPGAThread;
    UpdateCleanupThread& mUpdateCleanupThread;
    PokeArea& mRegisterArea;
    std::array<QPushButton*, 16>& mPokeButtons;
    std::array<QLineEdit*, 16>& mPokeAddressEdits;
    std::array<QLineEdit*, 16>& mPokeValueEdits;
    std::array<QLabel*, 16>& mPeekValueLabels;
    std::array<QLineEdit*, 64>& mExAddressEdits;
    std::array<QLabel*, 64>& mExValueLabels;
};

inline WindowProbe Probe(MainWindow& w) {
    return WindowProbe(w);
}
