/*
 * Switches the overlay and its spinner, and logs each request.
 */
#include "frame/Loading.h"

#include "frame/Debug.h"

void Loading::SetShow(bool v, LoadingType /*type*/) {
    Util::Debug::Log(v ? "Loading Set : True" : "Loading Set : False");
    root->SetActive(v);
    m_isShow = v;
    if (v) loading1->SetActive(true);
}

void Loading::OnStart() {
    // An overlay already asked for before the start stays up.
    if (!m_isShow) root->SetActive(false);
}
