/*
 * Looks up the account of the stored login name and lets its type decide between a refusal notice
 * and the caller's action.
 */
#include "app/screens/demo_account_check.h"

#include "app/managers/api_notice.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "framework/ao/accessor_factory.h"

#include <memory>
#include <utility>

namespace hovrel {

void unlessDemoAccount(std::function<void()> action) {
    AccessorFactory::singleton().loadAs<Account>(
        StorageManager::loginName(), [action = std::move(action)](const std::shared_ptr<Account>& account) {
            if (!account) return;
            if (account->accountType() == Account::ACCOUNT_TYPE_EXP) {
                showApiNotice(LanguageManager::singleton().translate("confirm_exp_forbidden"));
            } else if (action) {
                // An empty std::function would throw bad_function_call when called, so without an
                // action a permitted account does nothing.
                action();
            }
        });
}

}  // namespace hovrel
