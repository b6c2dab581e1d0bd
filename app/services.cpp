/*
 * Wires the window rules to the services, which they hold by reference.
 */
#include "app/services.h"

Services::Services()
    : Services(m_messageBoxes, m_quit)
{
}

Services::Services(Messages &messages, ProgramEnd &programEnd)
    : m_windows(messages, programEnd, m_store, m_launcher)
{
}
