// Enumerations whose numbers are stored.
#pragma once

namespace velvaro::GameEnumTypes {

// The survey offer: never declined, declined once (its button is then shown), or answered.
enum class SurvayButtonStatus { NONE, ALREADY_SHOW, FINISHED };

}  // namespace velvaro::GameEnumTypes
