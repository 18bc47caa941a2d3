#pragma once
// The sign-in button: while it is enabled, a click listener on the button of its own object
// asks the registered GPSG to sign the player in.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

class GPSGLogin final : public mw::Behaviour {
public:
    mw::ComponentRef<mw::Button> btnLogin;

    static void bind(mw::Fields<GPSGLogin>& f) { f.op("TryToLogin", &GPSGLogin::TryToLogin); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // With no GPSG registered there is nobody to sign in with: one log line, nothing else.
    void TryToLogin();
};

} // namespace game
