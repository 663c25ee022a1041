#pragma once

#include <string>

/// Reports the errors of developer builds to the team chat: a message, a reply with the device and the stack trace,
/// and a screenshot. Without a chat address, a channel and a token it posts nothing.
namespace Quillfern::inline Core::SlackLogger {

/// The environment variable that holds the bot's token.
inline constexpr const char* TOKEN_VARIABLE = "ORVANSTEAD_CHAT_TOKEN";

void Init();
bool IsInited();

/// Each stack trace is reported once in a run, whatever its message.
void Send(const std::string& condition, const std::string& stackTrace);

}
