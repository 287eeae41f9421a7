/*
 * Maps a host menu id to the menu it opens: ids 4 and 5 share one menu, 7 to 10 give an empty
 * name, and any id outside 1 to 12 gives no menu.
 */
#include "frame/identity.h"

namespace frame::identity {

std::optional<std::u16string_view> standard_menu(LONG menuId) {
    switch (menuId) {
    case 1: return u"UploadMenuDTM";
    case 2: return u"menu_Print_Offline";
    case 3: return u"menu_Print_Online";
    case 4: return u"menuObserveTrend";
    case 5: return u"menuObserveTrend";
    case 6: return u"__QIR__status_display";
    case 7: case 8: case 9: case 10: return u"";
    case 11: return u"menu_Simulation";
    case 12: return u"__QIR__connection_menu";
    default: return std::nullopt;
    }
}

}  // namespace frame::identity
