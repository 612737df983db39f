// The publication editor, made on first use and kept for the session, so the
// lists that open it share one.
#pragma once

#include <QtGlobal>

namespace zr::market {

class TProductPublishNew;

TProductPublishNew& PublicationEditorWindow();
void ReleasePublicationWindows();

// TProductPublishNew.LoadPublicationInfos on the shared window.
bool LoadPublicationInfos(qint64 PubID);

}  // namespace zr::market
