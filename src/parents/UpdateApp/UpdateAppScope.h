// Makes the update services when the first scene first runs, and keeps them for the app's life. Start-up awaits
// the version check through `Instance()->UpdateAppService()`.
#pragma once

#include <memory>

#include "core/Helpers/ComponentSingleton.h"
#include "parents/UpdateApp/Service/UpdateAppServices.h"

namespace Orvel::UpdateApp {

class UpdateAppScope : public CoreUtils::ComponentSingleton<UpdateAppScope> {
public:
    static void Describe(engine::Fields<UpdateAppScope>& fields);
    ~UpdateAppScope() override;

    /// Null before the scope has first run.
    Service::UpdateAppService* UpdateAppService() const { return _updateAppService.get(); }
    Service::UpdateAppPopupService* PopupService() const { return _updateAppPopupService.get(); }
    const std::shared_ptr<Data::UpdateAppData>& Settings() const { return _updateAppData; }

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void Release();

    std::shared_ptr<Data::UpdateAppData> _updateAppData;
    std::unique_ptr<Service::UpdateAppPopupService> _updateAppPopupService;
    std::unique_ptr<Service::MathParentalGateService> _parentalGateService;
    std::unique_ptr<Service::UpdateAppRequestDataService> _updateAppRequestDataService;
    std::unique_ptr<Service::UpdateAppService> _updateAppService;
};

}  // namespace Orvel::UpdateApp
