"""The synthesiser behind bake_sound.py: recipes in, finished clips out."""
