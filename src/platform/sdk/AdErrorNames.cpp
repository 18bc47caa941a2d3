/*
 * Maps the advertising enumerations to fixed upper-case names, with one overload for each type.
 * The results are string literals, so callers never get null and need not free or copy them.
 */
#include "platform/sdk/Advertising.h"

namespace mw {

// The switch has no default, so a compiler that checks enumerations can point out a missing
// enumerator. Unknown, or a value outside the list, falls through to the final return.
const char* name(AdsInitializationError error) {
    switch (error) {
    case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
    case AdsInitializationError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* name(AdsLoadError error) {
    switch (error) {
    case AdsLoadError::InitializeFailed: return "INITIALIZE_FAILED";
    case AdsLoadError::InternalError: return "INTERNAL_ERROR";
    case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsLoadError::NoFill: return "NO_FILL";
    case AdsLoadError::Timeout: return "TIMEOUT";
    case AdsLoadError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* name(AdsShowError error) {
    switch (error) {
    case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdsShowError::NotReady: return "NOT_READY";
    case AdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsShowError::NoConnection: return "NO_CONNECTION";
    case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdsShowError::InternalError: return "INTERNAL_ERROR";
    case AdsShowError::Unknown: break;
    }
    return "UNKNOWN";
}

// Unknown is the last enumerator here, not the first as in the error types, so a zero-initialised
// state reads "SKIPPED" rather than "UNKNOWN".
const char* name(AdsShowCompletionState state) {
    switch (state) {
    case AdsShowCompletionState::Skipped: return "SKIPPED";
    case AdsShowCompletionState::Completed: return "COMPLETED";
    case AdsShowCompletionState::Unknown: break;
    }
    return "UNKNOWN";
}

} // namespace mw
