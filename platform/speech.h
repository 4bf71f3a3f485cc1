// Words for a player who cannot see the screen: what changed, said in a sentence. The browser page
// reads them out through its live region (platform/web); elsewhere nothing reads them, and the last
// ones are kept for the tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::speech {

void say(const std::string& words);
// What was said since the last call, oldest first: at most the last 64 sentences.
std::vector<std::string> takeSaid();
// Who reads the words out: the page, in a browser.
void setListener(std::function<void(const std::string&)> listener);

}  // namespace engine::speech
