/*
 * Classifies node definitions with a fixed list of cases; a definition not listed falls to
 * `default` and is not counted.
 */
#include "app/screens/naming/relay_count.h"

#include "app/objects/node.h"

namespace hovrel {

bool countsAsSwitch(int definition) {
    switch (definition) {
    case Node::NODE_DEFINE_RELAY:
    case Node::NODE_DEFINE_SOCKET:
    case Node::NODE_DEFINE_CURTAIN:
    case Node::NODE_DEFINE_IRSWITCH:
    case Node::NODE_DEFINE_VSWITCH:
        return true;
    default:
        return false;
    }
}

}  // namespace hovrel
