/*
 * Wires the services into m_windows, declared last so that they exist before it.
 */
#include "app/services.h"

namespace app {

Services::Services() : Services(m_messageBoxes, m_quit) { }

Services::Services(game::Messages &messages, ProgramEnd &programEnd)
    : m_windows(messages, programEnd, m_store, m_launcher, m_screenReader)
{ }

} // namespace app
