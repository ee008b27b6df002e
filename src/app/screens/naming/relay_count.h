#pragma once

namespace hovrel {

// Whether the first-run naming counts a node of `definition` as a switch:
// relay switches, sockets, curtains, IR switches and virtual switches are
// counted, IR controllers and any other definition are not.
bool countsAsSwitch(int definition);

}  // namespace hovrel
