/*
 * Builds the update services once the scope starts and takes them down again when it is destroyed.
 * The settings come from a described field, and the version check is handed the request service
 * and the pop-up, which in turn is handed the gate. The services hold each other by plain pointers
 * while the scope owns them, so the order of making and releasing matters.
 */
#include "parents/UpdateApp/UpdateAppScope.h"

ENGINE_COMPONENT(Orvel::UpdateApp::UpdateAppScope, "UpdateAppScope");

namespace Orvel::UpdateApp {

void UpdateAppScope::Describe(engine::Fields<UpdateAppScope>& fields) {
    fields.Add("_updateAppData", &UpdateAppScope::_updateAppData);
}

UpdateAppScope::~UpdateAppScope() {
    Release();
}

void UpdateAppScope::OnStarted() {
    // A scope made on demand has no settings, and so no services.
    if (!_updateAppData) return;
    _parentalGateService = std::make_unique<Service::MathParentalGateService>();
    _updateAppRequestDataService = std::make_unique<Service::UpdateAppRequestDataService>(_updateAppData);
    _updateAppPopupService =
        std::make_unique<Service::UpdateAppPopupService>(_updateAppData, _parentalGateService.get());
    _updateAppService = std::make_unique<Service::UpdateAppService>(_updateAppData, _updateAppRequestDataService.get(),
                                                                    _updateAppPopupService.get());
}

void UpdateAppScope::OnDestroyed() {
    Release();
}

// Users go before what they use: the check first, the gate last. Both OnDestroyed and the
// destructor come here, and the null tests make the second run harmless.
void UpdateAppScope::Release() {
    _updateAppService.reset();
    if (_updateAppPopupService) _updateAppPopupService->Dispose();
    _updateAppPopupService.reset();
    _updateAppRequestDataService.reset();
    if (_parentalGateService) _parentalGateService->Dispose();
    _parentalGateService.reset();
}

}  // namespace Orvel::UpdateApp
