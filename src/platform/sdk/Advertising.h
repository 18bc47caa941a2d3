#pragma once
// The advertising SDK the game talks to: initialise with the game's identifier, load an ad
// unit, show it. Every result arrives later, on the main thread, through a listener, and
// only while the listener's owner object still exists. Error codes are enumerations; their
// names (`name(...)`) are what the log shows.
//
// `advertising(world)` is the world's SDK. The one shipped shows house ads (LocalAdvertising.h).
#include <string>

#include "platform/core/Handles.h"

namespace mw {

class World;

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdsLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class AdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

// "INVALID_ARGUMENT", "NO_FILL", "NOT_READY", ...
const char* name(AdsInitializationError error);
const char* name(AdsLoadError error);
const char* name(AdsShowError error);
const char* name(AdsShowCompletionState state);

class AdsInitializationListener {
public:
    virtual ~AdsInitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class AdsLoadListener {
public:
    virtual ~AdsLoadListener() = default;
    virtual void onAdLoaded(const std::string& unitId) = 0;
    virtual void onAdFailedToLoad(const std::string& unitId, AdsLoadError error, const std::string& message) = 0;
};

class AdsShowListener {
public:
    virtual ~AdsShowListener() = default;
    virtual void onShowFailure(const std::string& unitId, AdsShowError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& unitId) = 0;
    virtual void onShowClick(const std::string& unitId) = 0;
    virtual void onShowComplete(const std::string& unitId, AdsShowCompletionState state) = 0;
};

// `owner` is the object the listener lives on: once it is gone, its results are dropped.
class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void initialize(const std::string& gameId, bool testMode, bool enablePerPlacementMode,
                            AdsInitializationListener& listener, ObjectRef owner) = 0;
    virtual void load(const std::string& unitId, AdsLoadListener& listener, ObjectRef owner) = 0;
    virtual void show(const std::string& unitId, AdsShowListener& listener, ObjectRef owner) = 0;
};

Advertising& advertising(World& world);

} // namespace mw
