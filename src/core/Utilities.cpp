#include "core/Utilities.h"

#include <charconv>

#include "platform/log/Log.h"

namespace dh {

void Utilities::PrintEventData(std::string_view eventName, const EventData& eventData)
{
    Log::Info(rule);
    Log::Info(std::string(eventName) + ":");
    for (const auto& [key, value] : eventData) Log::Info(key + " - " + value);
    Log::Info(rule);
}

std::string Utilities::ToText(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

} // namespace dh
