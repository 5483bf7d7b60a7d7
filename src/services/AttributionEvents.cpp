/*
 * Passes named events to the attribution SDK through the current device services. Without device
 * services an event is logged and dropped, not kept for a later try.
 */
#include "services/AttributionEvents.h"

#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"

void AttributionEvents::Send(const std::string& name, const eng::AttributionParams& params) {
    eng::DeviceServices* device = eng::DeviceServices::Current();
    if (!device) {
        eng::Log("AttributionEvents: no device services, '" + name + "' not sent");
        return;
    }
    device->Attribution().SendEvent(name, params);
}

void AttributionEvents::SendLevel(const std::string& name, int level) { Send(name, {{LEVEL, std::to_string(level)}}); }
