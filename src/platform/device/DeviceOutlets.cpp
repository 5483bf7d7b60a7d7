/*
 * Holds the one DeviceOutlets the process shares, built on first use.
 */
#include "platform/device/DeviceOutlets.h"

namespace eng {

DeviceOutlets& DeviceOutlets::Process() {
    static DeviceOutlets outlets;
    return outlets;
}

}  // namespace eng
