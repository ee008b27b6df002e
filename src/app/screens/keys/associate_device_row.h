#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Relay;

// A row of the association screens' slave list ("AssociateDeviceItem") at its
// first frame: the relay's name, its choice box `btnChoose` (state 1 chosen)
// and the relay's id as its "order". nullptr when the class is missing.
std::shared_ptr<rt::MovieClip> makeAssociateDeviceRow(const Relay& relay, bool chosen, std::function<void()> onChoose);

// The relay id of a row of the key-setting lists ("" for none).
std::string rowRelayId(const rt::MovieClip& row);

// A direct child button of a row.
std::shared_ptr<rt::MovieClip> rowButton(const rt::MovieClip& row, const char* name);

}  // namespace hovrel
