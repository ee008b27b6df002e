#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// The sequence that (re)learns one code of a remote pad:
//   1. `remove` drops what the key stored before and calls its continuation
//      on success;
//   2. the IR controller picker chooses a controller and a free code slot;
//   3. "ir_learn" is sent for them;
//   4. on its success the learning dialog waits for the learning;
//   5. `save` stores the learned code and calls its continuation on success;
//   6. the message `successKey` shows and the learning dialog closes.
// Each step runs once, only after the step before succeeded; a failed
// request, or leaving the picker or the learning dialog, ends the sequence.
// When "ir_learn" fails, IR detection is turned on again, as closing the
// learning dialog would.
class IrLearningChain : public std::enable_shared_from_this<IrLearningChain> {
public:
    using Done = std::function<void()>;
    using Remove = std::function<void(Done onRemoved)>;
    using Save = std::function<void(const std::string& irId, int slot, Done onSaved)>;

    static void start(Remove remove, Save save, std::string successKey);

private:
    IrLearningChain(Save save, std::string successKey);
    void pick();
    void learn(const std::string& irId, int slot);
    void openLearning();
    void completed();

    Save _save;
    std::string _successKey;
    std::string _irId;
    int _slot = 0;
    bool _picked = false;
    bool _learning = false;
    bool _completed = false;
};

}  // namespace hovrel
