#include "services/GPSGLogin.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/GPSG.h"

namespace game {

void GPSGLogin::awake() { btnLogin = object().getComponent<mw::Button>(); }

void GPSGLogin::onEnable() {
    if (btnLogin) btnLogin->onClick.addListener([this] { TryToLogin(); });
}

void GPSGLogin::onDisable() {
    // Only the code's listeners go: the ones the scene wired stay with the button.
    if (btnLogin) btnLogin->onClick.removeAllListeners();
}

void GPSGLogin::TryToLogin() {
    if (GPSG::ins)
        GPSG::ins->TryToLogin();
    else
        mw::logLine("sign-in: no game service is running, so there is nobody to sign in with");
}

} // namespace game
