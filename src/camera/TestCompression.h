#pragma once
#include "platform/core/Component.h"

// A marker component with no behaviour; scenes may carry it without effect.
class TestCompression : public eng::Component {};
