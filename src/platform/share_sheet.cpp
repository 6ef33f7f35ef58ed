#include "platform/share_sheet.h"

#include "platform/system_notice.h"

namespace brim::platform {

void OpenShareSheet(const ShareRequest& request) {
    ShowSystemNotice(request.Title, request.Text + "\nYour picture is at " + request.Picture.string());
}

}  // namespace brim::platform
