/*
 * Builds a case-insensitive index from window classes and file ids to desktop-file ids, and looks
 * a client's names up in it. The index of installed applications is filled once, on first use, so
 * later installations do not show in it.
 */
#include "platform/linux/DesktopFileIds.h"

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace kibblet::platform {

void DesktopFileIds::add(Index& index, const QString& id, const QString& startupWMClass) {
  if (id.isEmpty()) return;
  // An id never replaces an existing entry while a window class below always does, so the class
  // wins in whichever order the files come.
  index.try_emplace(id.toLower(), id);
  if (!startupWMClass.isEmpty()) index[startupWMClass.toLower()] = id;
}

DesktopFileIds& DesktopFileIds::installed() {
  static DesktopFileIds ids = [] {
    Index index;
    GList* all = g_app_info_get_all();
    for (GList* i = all; i; i = i->next) {
      auto* info = static_cast<GAppInfo*>(i->data);
      QString id = QString::fromUtf8(g_app_info_get_id(info));
      if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
      QString wmClass;
      if (G_IS_DESKTOP_APP_INFO(info))
        if (const char* wm = g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)))
          wmClass = QString::fromUtf8(wm);
      add(index, id, wmClass);
      // The list hands over a reference to each element as well as its own nodes, so both are
      // released.
      g_object_unref(info);
    }
    g_list_free(all);
    return DesktopFileIds(std::move(index));
  }();
  return ids;
}

QString DesktopFileIds::idFor(std::initializer_list<QString> names) const {
  QString first;
  for (const QString& name : names) {
    if (name.isEmpty()) continue;
    if (const auto found = index_.find(name.toLower()); found != index_.end()) return found->second;
    // Kept with its case as the answer when no name is in the index.
    if (first.isEmpty()) first = name;
  }
  return first;
}

}  // namespace kibblet::platform
