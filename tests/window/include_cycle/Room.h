/*
 * Declares Room() without including the form, so the headers alone make no cycle.
 */
#pragma once

void Room();
